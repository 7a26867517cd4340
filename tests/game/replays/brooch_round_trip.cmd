Kvp: 6
REPLY: no
REPLY: northeast
REPLY: southeast
REPLY: take honeycomb
REPLY: waymeet
REPLY: overlook
REPLY: take jug
REPLY: waymeet
REPLY: enter
REPLY: take lamp
REPLY: take keys
REPLY: drink
REPLY: fill jug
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
REPLY: drop keys
REPLY: northeast
REPLY: north
REPLY: north
REPLY: take bell
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: down
REPLY: down
REPLY: look fissure
REPLY: climb
REPLY: up
REPLY: north
REPLY: drop cage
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
REPLY: take spear
REPLY: northeast
REPLY: east
REPLY: up
REPLY: east
REPLY: east
REPLY: down
REPLY: drink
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
REPLY: west
REPLY: north
REPLY: north
REPLY: pour oil
REPLY: north
REPLY: south
REPLY: south
REPLY: take moonstone
REPLY: north
REPLY: north
REPLY: west
REPLY: down
REPLY: southeast
REPLY: southeast
REPLY: northeast
REPLY: east
REPLY: east
REPLY: south
REPLY: up
REPLY: west
REPLY: drink
REPLY: fill jug
REPLY: west
REPLY: south
REPLY: east
REPLY: up
REPLY: inventory
REPLY: douse lamp
REPLY: wait
REPLY: light lamp
REPLY: stab cocoon
REPLY: take lure
REPLY: drop spear
REPLY: south
REPLY: look
REPLY: take mushroom
REPLY: eat mushroom
REPLY: north
REPLY: north
REPLY: north
REPLY: north
REPLY: east
REPLY: north
REPLY: northwest
REPLY: east
REPLY: north
REPLY: north
REPLY: north
REPLY: east
REPLY: east
REPLY: east
REPLY: take sword
REPLY: vorolin
REPLY: take warding
REPLY: wear warding
REPLY: south
REPLY: south
REPLY: southwest
REPLY: south
REPLY: west
REPLY: west
REPLY: northwest
REPLY: take goblet
REPLY: west
REPLY: southwest
REPLY: northeast
REPLY: look
REPLY: cross
REPLY: throw goblet
REPLY: cross
REPLY: look
REPLY: overlook
REPLY: look
REPLY: wave fork
REPLY: cross
REPLY: look
REPLY: north
REPLY: look
REPLY: look arch
REPLY: ombrelu
REPLY: look
REPLY: northwest
REPLY: look
REPLY: north
REPLY: douse lamp
REPLY: look
REPLY: northwest
REPLY: look
REPLY: light lamp
REPLY: look
REPLY: look scratches
REPLY: take marks
REPLY: down
REPLY: look
REPLY: north
REPLY: look
REPLY: north
REPLY: look
REPLY: up
REPLY: northwest
REPLY: wave fork
REPLY: look
REPLY: west
REPLY: southwest
REPLY: northwest
REPLY: west
REPLY: southwest
REPLY: northwest
REPLY: southwest
REPLY: up
REPLY: look
REPLY: up
REPLY: look
REPLY: up
REPLY: look
REPLY: take needle
REPLY: down
REPLY: drop needle
REPLY: take needle
REPLY: inventory
REPLY: down
REPLY: look
REPLY: down
REPLY: jump
REPLY: look
REPLY: northeast
REPLY: southeast
REPLY: east
REPLY: east
REPLY: northeast
REPLY: look
REPLY: up
REPLY: look
REPLY: wave fork
REPLY: east
REPLY: inventory
REPLY: quit
REPLY: yes
