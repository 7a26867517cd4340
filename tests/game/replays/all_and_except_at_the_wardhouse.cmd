Kvp: 11
REPLY: wake
REPLY: no
REPLY: take all
REPLY: look gorse
REPLY: kick wall
REPLY: climb
REPLY: mist
REPLY: e
REPLY: take all except lantern
REPLY: take all
REPLY: drop all except keys
REPLY: drop all except sword
REPLY: drop treasures
REPLY: quit
REPLY: yes
REPLY: 
