Kvp: 7
REPLY: no
REPLY: overlook
REPLY: take jug
REPLY: waymeet
REPLY: enter
REPLY: take lamp
REPLY: take keys
REPLY: fill jug
REPLY: out
REPLY: gatestone
REPLY: unlock gate
REPLY: enter
REPLY: light lamp
REPLY: west
REPLY: west
REPLY: up
REPLY: west
REPLY: west
REPLY: down
REPLY: north
REPLY: north
REPLY: down
REPLY: rattling
REPLY: west
REPLY: east
REPLY: look slab
REPLY: look skystone
REPLY: north
REPLY: west
REPLY: northwest
REPLY: look vein
REPLY: north
REPLY: look rift
REPLY: look down
REPLY: west
REPLY: east
REPLY: look along
REPLY: hollow
REPLY: south
REPLY: southeast
REPLY: northeast
REPLY: east
REPLY: north
REPLY: look marks
REPLY: up
REPLY: look ripples
REPLY: take ripples
REPLY: southeast
REPLY: down
REPLY: look walls
REPLY: down
REPLY: up
REPLY: up
REPLY: south
REPLY: east
REPLY: look grime
REPLY: east
REPLY: east
REPLY: east
REPLY: west
REPLY: north
REPLY: quit
REPLY: yes
