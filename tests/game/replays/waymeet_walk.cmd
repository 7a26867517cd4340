Kvp: 3
REPLY: look
REPLY: north
REPLY: hint
REPLY: wake
REPLY: no
REPLY: enter
REPLY: look slate
REPLY: out
REPLY: west
REPLY: look hawthorn
REPLY: hill
REPLY: east
REPLY: south
REPLY: look stream
REPLY: south
REPLY: look precipice
REPLY: down
REPLY: south
REPLY: enter gate
REPLY: north
REPLY: north
REPLY: north
REPLY: quit
REPLY: yes
