Kvp: 5
REPLY: wake
REPLY: no
REPLY: west
REPLY: west
REPLY: look
REPLY: look hawthorn
REPLY: southwest
REPLY: read notice
REPLY: look keyhole
REPLY: look pumproom
REPLY: kick keyhole
REPLY: open sluice
REPLY: climb
REPLY: yes
REPLY: climb
REPLY: south
REPLY: north
REPLY: southeast
REPLY: quit
REPLY: yes
