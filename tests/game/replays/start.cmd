Kvp: 1
REPLY: look
REPLY: quit
