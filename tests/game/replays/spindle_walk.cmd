Kvp: 4
REPLY: wake
REPLY: no
REPLY: enter house
REPLY: take lantern
REPLY: light lantern
REPLY: murrowen
REPLY: south
REPLY: south
REPLY: west
REPLY: take pouch
REPLY: west
REPLY: south
REPLY: south
REPLY: look onward
REPLY: onward
REPLY: south
REPLY: east
REPLY: south
REPLY: read
REPLY: look sparks
REPLY: drop pouch
REPLY: look
REPLY: take cake
REPLY: inventory
REPLY: north
REPLY: west
REPLY: down
REPLY: look
REPLY: quit
REPLY: yes
