Kvp: 1
REPLY: look
REPLY: quit
REPLY: yes
