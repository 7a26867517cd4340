Kvp: 5
REPLY: no
REPLY: quit
REPLY: yes
