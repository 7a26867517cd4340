Kvp: 5
REPLY: wake
REPLY: no
REPLY: enter
REPLY: take lantern
REPLY: i
REPLY: r lantern
REPLY: r north
REPLY: take all
REPLY: north
REPLY: out
REPLY: back
REPLY: go
REPLY: throw keys
REPLY: find lantern
REPLY: hold keys
REPLY: quit
REPLY: yes
