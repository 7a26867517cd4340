Kvp: 1
REPLY: wake
REPLY: no
REPLY: northeast
REPLY: southeast
REPLY: take honeycomb
REPLY: waymeet
REPLY: enter
REPLY: take lamp
REPLY: take keys
REPLY: out
REPLY: gatestone
REPLY: unlock gate
REPLY: enter
REPLY: light lamp
REPLY: west
REPLY: take cage
REPLY: west
REPLY: up
REPLY: west
REPLY: drop honeycomb
REPLY: take newt
REPLY: east
REPLY: down
REPLY: take fork
REPLY: up
REPLY: west
REPLY: west
REPLY: down
REPLY: north
REPLY: drop newt
REPLY: north
REPLY: take sapphire
REPLY: south
REPLY: west
REPLY: take pouch
REPLY: east
REPLY: east
REPLY: west
REPLY: wave fork
REPLY: west
REPLY: take flute
REPLY: east
REPLY: east
REPLY: south
REPLY: take orb
REPLY: north
REPLY: north
REPLY: north
REPLY: north
REPLY: murrowen
REPLY: drop treasures
CHECK undercroft
REPLY: quit
REPLY: yes
