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
REPLY: west
REPLY: west
REPLY: down
REPLY: pour water
REPLY: up
REPLY: east
REPLY: east
REPLY: northeast
REPLY: east
REPLY: up
REPLY: east
REPLY: east
REPLY: down
REPLY: fill jug
REPLY: up
REPLY: west
REPLY: rattling
REPLY: west
REPLY: west
REPLY: west
REPLY: down
REPLY: pour water
REPLY: up
REPLY: east
REPLY: down
REPLY: fill jug
REPLY: up
REPLY: west
REPLY: down
REPLY: climb bellweed
REPLY: look grass
REPLY: west
REPLY: read
REPLY: north
REPLY: north
REPLY: pour oil
REPLY: north
REPLY: look abyss
REPLY: jump
REPLY: take dirk
REPLY: yes
REPLY: hit gong
REPLY: look trickle
REPLY: south
REPLY: look trickle
REPLY: quit
REPLY: yes
