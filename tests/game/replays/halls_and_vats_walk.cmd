Kvp: 7
REPLY: no
REPLY: enter
REPLY: take lamp
REPLY: take keys
REPLY: drink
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
REPLY: east
REPLY: east
REPLY: south
REPLY: up
REPLY: look vein
REPLY: south
REPLY: look
REPLY: up
REPLY: climb steps
REPLY: up
REPLY: up
REPLY: up
REPLY: look
REPLY: look shutter
REPLY: open shutter
REPLY: up
REPLY: look
REPLY: down
REPLY: down
REPLY: down
REPLY: down
REPLY: down
REPLY: down
REPLY: north
REPLY: west
REPLY: drink
REPLY: look
REPLY: north
REPLY: look
REPLY: northwest
REPLY: west
REPLY: northeast
REPLY: east
REPLY: east
REPLY: northeast
REPLY: north
REPLY: look
REPLY: south
REPLY: west
REPLY: look
REPLY: west
REPLY: look
REPLY: take medallion
REPLY: east
REPLY: down
REPLY: look
REPLY: up
REPLY: down
REPLY: look
REPLY: jump
REPLY: look
REPLY: south
REPLY: look
REPLY: southwest
REPLY: look
REPLY: out
REPLY: look
REPLY: north
REPLY: look
REPLY: up
REPLY: wash
REPLY: upstream
REPLY: upstream
REPLY: upstream
REPLY: upstream
REPLY: upstream
REPLY: look
REPLY: quit
REPLY: yes
