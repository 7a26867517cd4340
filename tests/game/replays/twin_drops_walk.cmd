Kvp: 1
REPLY: wake
REPLY: no
REPLY: overlook
REPLY: take jug
REPLY: waymeet
REPLY: enter
REPLY: take lamp
REPLY: take keys
REPLY: drink water
REPLY: fill jug
REPLY: out
REPLY: gatestone
REPLY: unlock gate
REPLY: enter
REPLY: light lamp
REPLY: west
REPLY: west
REPLY: take fork
REPLY: up
REPLY: west
REPLY: west
REPLY: down
REPLY: west
REPLY: wave fork
REPLY: west
REPLY: take flute
REPLY: east
REPLY: east
REPLY: south
REPLY: take orb
REPLY: north
REPLY: colonnade
REPLY: colonnade
REPLY: south
REPLY: take sapphire
REPLY: north
REPLY: murrowen
REPLY: drop treasures
REPLY: drop keys
REPLY: drop fork
REPLY: drink water
REPLY: fill jug
REPLY: murrowen
REPLY: ulbar
REPLY: northeast
REPLY: take ledger
REPLY: south
REPLY: ulbar
REPLY: south
REPLY: down
REPLY: rattling
REPLY: west
REPLY: east
REPLY: take sheepskin
REPLY: west
REPLY: northwest
REPLY: take goblet
REPLY: north
REPLY: west
REPLY: drop sheepskin
REPLY: drop goblet
REPLY: drop jug
REPLY: drop lamp
REPLY: east
REPLY: take statuette
REPLY: west
REPLY: take all
REPLY: northwest
REPLY: south
REPLY: southeast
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
REPLY: drink water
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
REPLY: take moonstone
REPLY: north
REPLY: north
REPLY: pour oil
REPLY: north
REPLY: take dirk
REPLY: drink water
REPLY: drop jug
REPLY: west
REPLY: down
REPLY: southeast
REPLY: southeast
REPLY: northeast
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: east
REPLY: up
REPLY: up
REPLY: east
REPLY: east
REPLY: down
REPLY: east
REPLY: east
REPLY: out
REPLY: waymeet
REPLY: enter
REPLY: drop sheepskin
REPLY: drop treasures
REPLY: take dirk
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: west
REPLY: down
REPLY: north
REPLY: open mussel
REPLY: down
REPLY: down
REPLY: take pearl
REPLY: up
REPLY: up
REPLY: south
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: east
REPLY: up
REPLY: west
REPLY: west
REPLY: west
REPLY: west
REPLY: north
REPLY: east
REPLY: take pouch
REPLY: west
REPLY: south
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: up
REPLY: east
REPLY: east
REPLY: down
REPLY: east
REPLY: east
REPLY: out
REPLY: waymeet
REPLY: enter
REPLY: drop treasures
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: rattling
REPLY: west
REPLY: west
REPLY: west
REPLY: down
REPLY: climb bellweed
REPLY: west
REPLY: north
REPLY: north
REPLY: jump
REPLY: yes
REPLY: north
REPLY: northeast
REPLY: take amulet
REPLY: wear amulet
REPLY: west
REPLY: south
REPLY: hit gong
REPLY: south
REPLY: take chalice
REPLY: west
REPLY: x pit
REPLY: x stream
REPLY: cross
REPLY: look
REPLY: x twin
REPLY: east
REPLY: down
REPLY: no
REPLY: jump
REPLY: no
