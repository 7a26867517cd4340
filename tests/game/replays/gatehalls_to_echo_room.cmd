Kvp: 7
REPLY: no
REPLY: enter
REPLY: take lamp
REPLY: take keys
REPLY: out
REPLY: gatestone
REPLY: unlock gate
REPLY: enter
REPLY: light lamp
REPLY: look gallery
REPLY: west
REPLY: take cage
REPLY: west
REPLY: read
REPLY: up
REPLY: west
REPLY: take newt
REPLY: west
REPLY: look down
REPLY: down
REPLY: look shaft
REPLY: north
REPLY: north
REPLY: down
REPLY: rattling
REPLY: look hole
REPLY: west
REPLY: behind
REPLY: south
REPLY: read notice
REPLY: drop keys
REPLY: look recess
REPLY: warding
REPLY: north
REPLY: east
REPLY: north
REPLY: quit
REPLY: yes
