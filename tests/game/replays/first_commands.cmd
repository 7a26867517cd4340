Kvp: 7
REPLY: frobnicate
REPLY: take
REPLY: lantern
REPLY: take lantern lantern
REPLY: help
REPLY: quit
REPLY: maybe
REPLY: quit
REPLY: no
REPLY: quit
REPLY: 
REPLY: 
