Kvp: 11
REPLY: look
REPLY: take all
REPLY: drop all
REPLY: drop all except lantern
REPLY: take treasures
REPLY: drop treasures
REPLY: quit
REPLY: yes
REPLY: 
