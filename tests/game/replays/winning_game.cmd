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
CHECK undercroft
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
CHECK narrows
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
CHECK mussel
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
REPLY: south
REPLY: south
REPLY: down
REPLY: north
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
REPLY: drop treasures
REPLY: remove amulet
REPLY: drop amulet
CHECK sumps
REPLY: take fork
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: west
REPLY: down
REPLY: north
REPLY: up
REPLY: east
REPLY: wave fork
REPLY: east
REPLY: north
REPLY: east
REPLY: south
REPLY: take king
REPLY: north
REPLY: west
REPLY: north
REPLY: southwest
REPLY: west
REPLY: take necklace
REPLY: east
REPLY: east
REPLY: northwest
REPLY: south
REPLY: wave fork
REPLY: west
REPLY: west
REPLY: down
REPLY: south
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: east
REPLY: down
REPLY: murrowen
CHECK mere
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: west
REPLY: down
REPLY: east
REPLY: take scrap
REPLY: south
REPLY: climb
REPLY: take horn
REPLY: down
REPLY: west
REPLY: take torc
REPLY: east
REPLY: north
REPLY: west
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: drop treasures
REPLY: drop scrap
CHECK chain-hole
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: west
REPLY: down
REPLY: east
REPLY: northeast
REPLY: west
REPLY: west
REPLY: take medallion
REPLY: east
REPLY: down
REPLY: up
REPLY: down
REPLY: jump
REPLY: south
REPLY: southwest
REPLY: out
REPLY: north
REPLY: wash
REPLY: upstream
REPLY: upstream
REPLY: upstream
REPLY: upstream
REPLY: upstream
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
REPLY: drop medallion
CHECK brewhouse
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: west
REPLY: down
REPLY: east
REPLY: south
REPLY: up
REPLY: north
REPLY: north
REPLY: north
REPLY: take phial
REPLY: south
REPLY: south
REPLY: south
REPLY: west
REPLY: take meat
REPLY: drink water
REPLY: east
REPLY: down
REPLY: north
REPLY: west
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: drop phial
CHECK blind-cell
REPLY: take keys
REPLY: take moonstone
REPLY: drink water
REPLY: out
REPLY: gatestone
REPLY: enter
REPLY: west
REPLY: west
REPLY: up
REPLY: west
REPLY: west
REPLY: down
REPLY: colonnade
REPLY: colonnade
REPLY: south
REPLY: down
REPLY: rattling
REPLY: west
REPLY: northwest
REPLY: west
REPLY: southwest
REPLY: northeast
REPLY: northeast
REPLY: throw moonstone
REPLY: northeast
REPLY: northeast
REPLY: east
REPLY: southeast
REPLY: south
REPLY: east
REPLY: feed salamander
REPLY: open coffer
REPLY: take salamander
REPLY: take coffer
REPLY: west
REPLY: west
REPLY: north
REPLY: west
REPLY: west
REPLY: drop salamander
REPLY: southwest
REPLY: northeast
REPLY: east
REPLY: northeast
REPLY: east
REPLY: take figurine
REPLY: west
REPLY: south
REPLY: west
REPLY: west
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: southeast
REPLY: southeast
REPLY: northeast
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: drop treasures
REPLY: drop keys
CHECK river
REPLY: drop fork
REPLY: drink water
REPLY: out
REPLY: northeast
REPLY: southeast
REPLY: take honeycomb
REPLY: waymeet
REPLY: gatestone
REPLY: enter
REPLY: west
REPLY: take cage
REPLY: west
REPLY: up
REPLY: west
REPLY: drop honeycomb
REPLY: take newt
REPLY: west
REPLY: down
REPLY: north
REPLY: drop newt
REPLY: southeast
REPLY: take ring
REPLY: north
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
REPLY: drop ring
REPLY: drop cage
CHECK ring-room
REPLY: nomesk
REPLY: ithravel
REPLY: paldrun
REPLY: zelthan
REPLY: take fork
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: rattling
REPLY: west
REPLY: west
REPLY: west
REPLY: down
REPLY: look
REPLY: climb bellweed
REPLY: west
REPLY: wait
REPLY: wait
REPLY: take moonstone
REPLY: north
REPLY: north
REPLY: north
REPLY: west
REPLY: down
REPLY: southeast
REPLY: southeast
REPLY: take spear
REPLY: northeast
REPLY: east
REPLY: east
REPLY: south
REPLY: up
REPLY: west
REPLY: drink
REPLY: west
REPLY: south
REPLY: east
REPLY: up
REPLY: douse lamp
REPLY: wait
REPLY: light lamp
REPLY: stab cocoon
REPLY: take lure
REPLY: south
REPLY: look
REPLY: take mushroom
REPLY: eat mushroom
REPLY: north
REPLY: north
REPLY: north
REPLY: north
REPLY: take scale
REPLY: east
REPLY: north
REPLY: northwest
REPLY: east
REPLY: north
REPLY: north
REPLY: north
REPLY: wait
REPLY: east
REPLY: take sword
REPLY: south
REPLY: south
REPLY: southwest
REPLY: south
REPLY: west
REPLY: west
REPLY: west
REPLY: west
REPLY: down
REPLY: climb bellweed
REPLY: west
REPLY: east
REPLY: north
REPLY: throw sword
REPLY: vorolin
REPLY: take warding
REPLY: wear warding
CHECK roost
REPLY: north
REPLY: east
REPLY: west
REPLY: southeast
REPLY: east
REPLY: northwest
REPLY: west
REPLY: south
REPLY: west
REPLY: north
REPLY: northwest
REPLY: west
REPLY: west
REPLY: south
REPLY: south
REPLY: look
REPLY: take dial
REPLY: north
REPLY: north
REPLY: northwest
REPLY: west
REPLY: south
REPLY: northwest
REPLY: northwest
REPLY: west
REPLY: west
REPLY: northwest
REPLY: look
REPLY: ulmathra
REPLY: northwest
REPLY: north
REPLY: north
REPLY: west
REPLY: south
REPLY: south
REPLY: nomesk
REPLY: ithravel
REPLY: paldrun
REPLY: zelthan
REPLY: take moonstone
REPLY: north
REPLY: north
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
REPLY: murrowen
REPLY: drop treasures
REPLY: drop spear
CHECK warrens
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: out
REPLY: gatestone
REPLY: enter
REPLY: west
REPLY: west
REPLY: up
REPLY: west
REPLY: west
REPLY: down
REPLY: north
REPLY: northwest
REPLY: north
REPLY: take pot
REPLY: south
REPLY: south
REPLY: north
REPLY: down
REPLY: rattling
REPLY: west
REPLY: west
REPLY: west
REPLY: down
REPLY: climb bellweed
REPLY: west
REPLY: east
REPLY: north
REPLY: north
REPLY: east
REPLY: east
REPLY: northeast
REPLY: southeast
REPLY: look
REPLY: throw pot
REPLY: south
REPLY: south
REPLY: look
REPLY: take heart
REPLY: north
REPLY: north
REPLY: west
REPLY: southwest
REPLY: north
REPLY: north
REPLY: west
REPLY: south
REPLY: south
REPLY: north
REPLY: north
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
REPLY: murrowen
REPLY: drop treasures
CHECK heart
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: out
REPLY: gatestone
REPLY: enter
REPLY: west
REPLY: west
REPLY: up
REPLY: west
REPLY: west
REPLY: down
REPLY: north
REPLY: northeast
REPLY: north
REPLY: north
REPLY: take bell
REPLY: south
REPLY: south
REPLY: south
REPLY: north
REPLY: down
REPLY: rattling
REPLY: cellar
REPLY: up
REPLY: south
REPLY: attack sloth
REPLY: yes
REPLY: look
REPLY: take net
REPLY: north
REPLY: down
REPLY: rattling
REPLY: west
REPLY: northwest
REPLY: west
REPLY: southwest
REPLY: northeast
REPLY: northeast
REPLY: overlook
REPLY: wave fork
REPLY: cross
REPLY: north
REPLY: ombrelu
REPLY: northeast
REPLY: north
REPLY: northeast
REPLY: take flask
REPLY: south
REPLY: northwest
REPLY: take crown
REPLY: out
REPLY: throw net
REPLY: south
REPLY: northwest
REPLY: north
REPLY: north
REPLY: north
REPLY: down
REPLY: down
REPLY: down
REPLY: take mirror
REPLY: up
REPLY: north
REPLY: west
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: west
REPLY: south
REPLY: northeast
REPLY: drink
REPLY: open flask
REPLY: fill flask
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: north
REPLY: west
REPLY: take mail
REPLY: take belt
REPLY: east
REPLY: east
REPLY: east
REPLY: take tablet
REPLY: west
REPLY: west
REPLY: north
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: drop tablet
REPLY: south
REPLY: up
REPLY: up
REPLY: south
REPLY: use mirror
REPLY: south
REPLY: south
REPLY: south
REPLY: cross
REPLY: south
REPLY: south
REPLY: west
REPLY: west
REPLY: wear belt
REPLY: southwest
REPLY: remove belt
REPLY: southwest
REPLY: southwest
REPLY: southeast
REPLY: southeast
REPLY: northeast
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: drop treasures
CHECK deep-passages
REPLY: drink water
REPLY: out
REPLY: gatestone
REPLY: enter
REPLY: west
REPLY: west
REPLY: up
REPLY: west
REPLY: west
REPLY: down
REPLY: north
REPLY: down
REPLY: eskith
REPLY: enter
REPLY: take circlet
REPLY: out
REPLY: close door
REPLY: out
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
REPLY: drop circlet
CHECK circlet
REPLY: drop mirror
REPLY: drop bell
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: rattling
REPLY: west
REPLY: northwest
REPLY: west
REPLY: southwest
REPLY: northeast
REPLY: northeast
REPLY: overlook
REPLY: cross
REPLY: north
REPLY: northwest
REPLY: north
REPLY: douse lamp
REPLY: north
REPLY: light lamp
REPLY: down
REPLY: north
REPLY: north
REPLY: up
REPLY: northwest
REPLY: look
REPLY: take glow-pearl
REPLY: east
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: cross
REPLY: south
REPLY: south
REPLY: west
REPLY: west
REPLY: wear belt
REPLY: southwest
REPLY: remove belt
REPLY: southwest
REPLY: southwest
REPLY: southeast
REPLY: southeast
REPLY: northeast
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: out
REPLY: wear belt
REPLY: overlook
REPLY: drop glow-pearl
REPLY: look
REPLY: waymeet
REPLY: remove belt
REPLY: enter
REPLY: drop lamp
REPLY: tindrel
REPLY: brandevor
REPLY: take lamp
CHECK glow-pearl
REPLY: drop belt
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: rattling
REPLY: east
REPLY: east
REPLY: south
REPLY: down
REPLY: open chest
REPLY: look chest
REPLY: give waterskin
REPLY: out
REPLY: take teeth
REPLY: take waterskin
REPLY: up
REPLY: north
REPLY: west
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: drop teeth
CHECK teeth
REPLY: wait
REPLY: wait
REPLY: take belt
REPLY: take moonstone
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: rattling
REPLY: west
REPLY: northwest
REPLY: west
REPLY: southwest
REPLY: northeast
REPLY: northeast
REPLY: overlook
REPLY: cross
REPLY: north
REPLY: northwest
REPLY: north
REPLY: douse lamp
REPLY: north
REPLY: light lamp
REPLY: down
REPLY: north
REPLY: north
REPLY: up
REPLY: northwest
REPLY: wave fork
REPLY: southwest
REPLY: south
REPLY: south
REPLY: down
REPLY: south
REPLY: east
REPLY: east
REPLY: east
REPLY: northeast
REPLY: cross
REPLY: drop moonstone
REPLY: north
REPLY: north
REPLY: look recess
REPLY: take lodestone
REPLY: south
REPLY: south
REPLY: cross
REPLY: southwest
REPLY: west
REPLY: west
REPLY: west
REPLY: north
REPLY: up
REPLY: north
REPLY: up
REPLY: north
REPLY: north
REPLY: northeast
REPLY: wave fork
REPLY: east
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: cross
REPLY: south
REPLY: south
REPLY: west
REPLY: west
REPLY: wear belt
REPLY: southwest
REPLY: remove belt
REPLY: southwest
REPLY: southwest
REPLY: southeast
REPLY: southeast
REPLY: northeast
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: drop lodestone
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
REPLY: nomesk
REPLY: ithravel
REPLY: paldrun
REPLY: zelthan
REPLY: take moonstone
REPLY: north
REPLY: north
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
REPLY: murrowen
REPLY: drop moonstone
CHECK homing-stone
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: rattling
REPLY: west
REPLY: northwest
REPLY: west
REPLY: southwest
REPLY: northeast
REPLY: northeast
REPLY: overlook
REPLY: cross
REPLY: north
REPLY: northwest
REPLY: north
REPLY: douse lamp
REPLY: northeast
REPLY: light lamp
REPLY: down
REPLY: north
REPLY: north
REPLY: up
REPLY: northwest
REPLY: wave fork
REPLY: northwest
REPLY: northwest
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: southwest
REPLY: northwest
REPLY: northwest
REPLY: take spangle
REPLY: southeast
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: southwest
REPLY: southwest
REPLY: southwest
REPLY: up
REPLY: up
REPLY: up
REPLY: take needle
REPLY: drop needle
REPLY: take needle
REPLY: down
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: jump
REPLY: northeast
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: up
REPLY: wave fork
REPLY: east
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: cross
REPLY: south
REPLY: south
REPLY: west
REPLY: west
REPLY: wear belt
REPLY: southwest
REPLY: remove belt
REPLY: southwest
REPLY: southwest
REPLY: southeast
REPLY: southeast
REPLY: northeast
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: drop treasures
CHECK drift
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: rattling
REPLY: east
REPLY: east
REPLY: south
REPLY: up
REPLY: west
REPLY: north
REPLY: down
REPLY: south
REPLY: take sphere
REPLY: drop lamp
REPLY: take lamp
REPLY: south
REPLY: down
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: drop sphere
CHECK sphere
REPLY: take horn
REPLY: out
REPLY: fill horn
REPLY: drink horn
REPLY: yes
REPLY: enter
REPLY: drop horn
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: rattling
REPLY: east
REPLY: east
REPLY: south
REPLY: up
REPLY: west
REPLY: take meat
REPLY: west
REPLY: north
REPLY: heave hatch
REPLY: down
REPLY: look
REPLY: south
REPLY: up
REPLY: look
REPLY: southwest
REPLY: look
REPLY: take packet
REPLY: northeast
REPLY: down
REPLY: north
REPLY: up
REPLY: south
REPLY: east
REPLY: east
REPLY: down
REPLY: north
REPLY: west
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: out
REPLY: give meat
REPLY: take mash
REPLY: enter
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: west
REPLY: down
REPLY: north
REPLY: up
REPLY: east
REPLY: wave fork
REPLY: east
REPLY: north
REPLY: north
REPLY: southwest
REPLY: west
REPLY: north
REPLY: northeast
REPLY: empty waterskin
REPLY: feed bellweed
REPLY: southwest
REPLY: south
REPLY: east
REPLY: east
REPLY: northwest
REPLY: south
REPLY: wave fork
REPLY: west
REPLY: west
REPLY: down
REPLY: south
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
CHECK bellweed
REPLY: take needle
REPLY: drop needle
REPLY: take needle
REPLY: drop needle
REPLY: take needle
REPLY: drop needle
REPLY: take needle
REPLY: drop needle
REPLY: take needle
REPLY: drop needle
REPLY: take needle
REPLY: drop needle
REPLY: take needle
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: west
REPLY: down
REPLY: north
REPLY: up
REPLY: east
REPLY: wave fork
REPLY: east
REPLY: north
REPLY: north
REPLY: southwest
REPLY: west
REPLY: north
REPLY: northeast
REPLY: drop needle
REPLY: take needle
REPLY: up
REPLY: look throne
REPLY: north
REPLY: yes
REPLY: take harness
REPLY: south
REPLY: down
REPLY: drop needle
REPLY: take needle
REPLY: drop needle
REPLY: take needle
REPLY: drop needle
REPLY: take needle
REPLY: southwest
REPLY: south
REPLY: east
REPLY: east
REPLY: northwest
REPLY: south
REPLY: wave fork
REPLY: west
REPLY: west
REPLY: down
REPLY: south
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: drop needle
CHECK harness
REPLY: take teeth
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: rattling
REPLY: cellar
REPLY: up
REPLY: south
REPLY: hit skystone
REPLY: sit
REPLY: take skystone
REPLY: north
REPLY: down
REPLY: rattling
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: out
REPLY: overlook
REPLY: drop skystone
REPLY: land
REPLY: yssendar
REPLY: fly
REPLY: yes
REPLY: wait
REPLY: wait
REPLY: wait
CHECK henge
REPLY: south
REPLY: southwest
REPLY: west
REPLY: northwest
REPLY: east
REPLY: southeast
REPLY: look
REPLY: take mask
REPLY: northwest
REPLY: east
REPLY: northeast
REPLY: east
REPLY: east
REPLY: south
REPLY: northwest
REPLY: up
REPLY: look smoke
REPLY: down
REPLY: down
REPLY: northeast
REPLY: north
REPLY: southeast
REPLY: south
REPLY: northwest
REPLY: drop mask
REPLY: southeast
REPLY: southwest
REPLY: west
REPLY: northwest
REPLY: north
REPLY: northeast
REPLY: south
REPLY: southeast
REPLY: south
REPLY: wear teeth
REPLY: bite drawbridge
REPLY: south
REPLY: east
REPLY: inventory
REPLY: drop fork
REPLY: drop belt
REPLY: drop flask
REPLY: drop waterskin
REPLY: drop harness
REPLY: drop teeth
REPLY: west
REPLY: look
REPLY: look
REPLY: look
REPLY: look
REPLY: down
REPLY: take lamp
REPLY: south
REPLY: southwest
REPLY: west
REPLY: northwest
REPLY: north
REPLY: northeast
REPLY: south
REPLY: southeast
REPLY: south
REPLY: south
REPLY: east
REPLY: take fork
REPLY: take belt
REPLY: take flask
REPLY: take waterskin
REPLY: take harness
REPLY: take teeth
REPLY: west
REPLY: take warding
REPLY: wear warding
REPLY: east
REPLY: north
REPLY: north
REPLY: east
REPLY: north
REPLY: northwest
REPLY: east
REPLY: southeast
REPLY: south
REPLY: northwest
REPLY: take mask
REPLY: down
REPLY: take brooch
CHECK brooch
REPLY: wear mask
REPLY: north
REPLY: remove mask
REPLY: northeast
REPLY: northeast
REPLY: yes
REPLY: dwarvish
REPLY: trwmun
REPLY: wxacqfnbc
REPLY: lxvvxw
REPLY: northwest
REPLY: up
REPLY: southwest
REPLY: north
REPLY: take chain
REPLY: southeast
REPLY: northeast
REPLY: north
REPLY: down
REPLY: east
REPLY: east
REPLY: yes
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: southwest
REPLY: northeast
REPLY: northwest
REPLY: west
REPLY: southwest
REPLY: west
REPLY: northwest
REPLY: northeast
REPLY: northwest
REPLY: west
REPLY: read book
REPLY: take book
REPLY: no
CHECK riddle-book
REPLY: east
REPLY: southeast
REPLY: east
REPLY: southeast
REPLY: southeast
REPLY: southwest
REPLY: southeast
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: drop harness
REPLY: drop mask
REPLY: murrowen
REPLY: south
REPLY: up
REPLY: up
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: drink water
REPLY: cross
REPLY: south
REPLY: south
REPLY: west
REPLY: west
REPLY: wear belt
REPLY: southwest
REPLY: remove belt
REPLY: southwest
REPLY: southwest
REPLY: southeast
REPLY: southeast
REPLY: northeast
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: drop treasures
REPLY: drop lamp
REPLY: tindrel
REPLY: brandevor
REPLY: take lamp
CHECK down-from-the-heights
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: rattling
REPLY: west
REPLY: northwest
REPLY: west
REPLY: southwest
REPLY: northeast
REPLY: northeast
REPLY: overlook
REPLY: cross
REPLY: north
REPLY: north
REPLY: north
REPLY: north
REPLY: down
REPLY: down
REPLY: north
REPLY: take tablet
REPLY: murrowen
REPLY: take mask
REPLY: west
REPLY: west
REPLY: west
REPLY: west
REPLY: west
REPLY: west
REPLY: west
REPLY: west
REPLY: west
REPLY: west
REPLY: west
REPLY: up
REPLY: southwest
REPLY: up
REPLY: up
REPLY: south
REPLY: northwest
REPLY: west
REPLY: north
REPLY: northeast
REPLY: east
REPLY: southeast
REPLY: sit
REPLY: take skystone
REPLY: south
REPLY: northwest
REPLY: down
REPLY: wear mask
REPLY: north
REPLY: remove mask
REPLY: northeast
REPLY: northeast
REPLY: yes
REPLY: dwarvish
REPLY: trwmun
REPLY: wxacqfnbc
REPLY: lxvvxw
REPLY: northwest
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: wait
REPLY: up
REPLY: north
REPLY: down
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: east
REPLY: murrowen
REPLY: south
REPLY: up
REPLY: up
REPLY: south
REPLY: south
REPLY: south
REPLY: south
REPLY: drink water
REPLY: cross
REPLY: south
REPLY: south
REPLY: west
REPLY: west
REPLY: wear belt
REPLY: southwest
REPLY: remove belt
REPLY: southwest
REPLY: southwest
REPLY: southeast
REPLY: southeast
REPLY: northeast
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
CHECK skystone-fetched
REPLY: out
REPLY: wear belt
REPLY: overlook
REPLY: look
REPLY: west
REPLY: look
REPLY: take egg
REPLY: east
REPLY: waymeet
REPLY: remove belt
REPLY: enter
REPLY: out
REPLY: gatestone
REPLY: enter
REPLY: west
REPLY: west
REPLY: up
REPLY: west
REPLY: west
REPLY: down
REPLY: north
REPLY: southwest
REPLY: down
REPLY: north
REPLY: south
REPLY: warding
REPLY: north
REPLY: north
REPLY: northeast
REPLY: east
REPLY: up
REPLY: east
REPLY: up
REPLY: north
REPLY: murrowen
REPLY: drop skystone
CHECK skystone
REPLY: take brooch
REPLY: take skystone
REPLY: drink water
REPLY: drink water
REPLY: drink water
REPLY: murrowen
REPLY: south
REPLY: down
REPLY: rattling
REPLY: east
REPLY: east
REPLY: south
REPLY: up
REPLY: wave brooch
REPLY: south
REPLY: up
REPLY: climb steps
REPLY: up
REPLY: up
REPLY: up
REPLY: up
REPLY: up
REPLY: open portcullis
REPLY: east
REPLY: force lever
REPLY: west
REPLY: down
REPLY: down
REPLY: east
REPLY: climb midden
REPLY: open inner
REPLY: up
REPLY: close inner
REPLY: open inner
REPLY: down
REPLY: west
REPLY: take key
REPLY: east
REPLY: up
REPLY: drop waterskin
REPLY: drop skystone
REPLY: land
REPLY: yssendar
REPLY: fly
REPLY: sit
REPLY: take skystone
REPLY: south
REPLY: northwest
REPLY: southwest
REPLY: north
REPLY: take harp
REPLY: south
REPLY: northeast
REPLY: north
REPLY: north
REPLY: east
REPLY: east
REPLY: enter
REPLY: drop treasures
CHECK halls
REPLY: drink water
REPLY: murrowen
REPLY: east
REPLY: up
REPLY: west
REPLY: west
REPLY: west
REPLY: south
REPLY: east
REPLY: south
REPLY: south
REPLY: south
REPLY: north
REPLY: east
REPLY: east
REPLY: northwest
REPLY: take all
REPLY: southeast
REPLY: north
REPLY: down
REPLY: east
REPLY: down
REPLY: east
REPLY: east
REPLY: out
REPLY: waymeet
REPLY: enter
REPLY: drop treasures
REPLY: remove warding
REPLY: drop warding
CHECK last-treasures
REPLY: look
REPLY: murrowen
REPLY: south
REPLY: north
REPLY: south
REPLY: north
REPLY: south
REPLY: north
REPLY: south
REPLY: north
REPLY: south
REPLY: north
REPLY: south
REPLY: north
REPLY: south
REPLY: north
REPLY: south
REPLY: north
REPLY: look
REPLY: southwest
REPLY: take rope
REPLY: northeast
REPLY: drop rope
REPLY: southwest
REPLY: call
REPLY: ride hermit
REPLY: vorolin
REPLY: haskadun
REPLY: ulmathra
REPLY: eskith
REPLY: brandevor
REPLY: murrowen
REPLY: skarrat
REPLY: tindrel
REPLY: ombrelu
REPLY: fenwaith
REPLY: korrigal
REPLY: zelthan
REPLY: paldrun
REPLY: ithravel
REPLY: nomesk
REPLY: gorlamith
REPLY: yssendar
REPLY: south
REPLY: southwest
REPLY: northwest
REPLY: northwest
REPLY: north
REPLY: northwest
REPLY: northwest
REPLY: northwest
REPLY: jump down
REPLY: no
REPLY: no
CHECK won
