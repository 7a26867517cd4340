Kvp: 3
REPLY: no
REPLY: x road
REPLY: x track
REPLY: x gorse
REPLY: x grass
REPLY: x edge
REPLY: x moor
REPLY: x flowers
REPLY: x bog
REPLY: x mist
REPLY: x air
REPLY: x sky
REPLY: x view
REPLY: x wardhouse
REPLY: x doorway
REPLY: x heathgate
REPLY: x sluicehead
REPLY: x brook
REPLY: x crossing
REPLY: x ford
REPLY: x precipice
REPLY: x gatestone
REPLY: x hollow
REPLY: x path
REPLY: x cuttings
REPLY: x wall
REPLY: e
REPLY: x walls
REPLY: x spring
REPLY: x water
REPLY: x horizon
REPLY: x doorway
REPLY: x moor
REPLY: x ford
REPLY: x slate
REPLY: w
REPLY: w
REPLY: x track
REPLY: x road
REPLY: x gorse
REPLY: x hawthorn
REPLY: x fence
REPLY: x fog
REPLY: x field
REPLY: x hill
REPLY: x flowers
REPLY: x ground
REPLY: x waymeet
REPLY: x hollow
REPLY: x sluicehead
REPLY: x grass
REPLY: x bog
REPLY: x sky
REPLY: e
REPLY: s
REPLY: x road
REPLY: x brook
REPLY: x water
REPLY: x marks
REPLY: x gorse
REPLY: x grass
REPLY: x mist
REPLY: x whin
REPLY: x heathgate
REPLY: s
REPLY: x edge
REPLY: x brook
REPLY: x gatestone
REPLY: x marks
REPLY: x road
REPLY: x ground
REPLY: x precipice
REPLY: s
REPLY: x gate
REPLY: x gatestone
REPLY: x edge
REPLY: x marks
REPLY: x flowers
REPLY: x sheep
REPLY: x gorse
REPLY: x whin
REPLY: x road
REPLY: x precipice
REPLY: no
REPLY: s
REPLY: x brook
REPLY: x hearth
REPLY: x ruin
REPLY: x marks
REPLY: x cliff
REPLY: x gorse
REPLY: x grass
REPLY: x gatestone
REPLY: x road
REPLY: w
REPLY: x gorse
REPLY: x mist
REPLY: x gatestone
REPLY: n
REPLY: x whin
REPLY: x crossing
REPLY: x haze
REPLY: n
REPLY: x crossing
REPLY: x precipice
REPLY: n
REPLY: x crossing
REPLY: x gorse
REPLY: x grass
REPLY: x mist
REPLY: n
REPLY: cuttings
REPLY: x peat
REPLY: x salt
REPLY: x doorstep
REPLY: x grass
REPLY: x hollow
REPLY: x overlook
REPLY: w
REPLY: x doorstep
REPLY: x salt
REPLY: x peat
REPLY: x grass
REPLY: x cuttings
REPLY: x hollow
REPLY: x wall
REPLY: x ground
REPLY: waymeet
REPLY: overlook
REPLY: x ramparts
REPLY: x moss
REPLY: x track
REPLY: x salt
REPLY: x mere
REPLY: x henge
REPLY: x dunes
REPLY: x gorse
REPLY: x grass
REPLY: x wall
REPLY: x sky
REPLY: x board
REPLY: x ivy
REPLY: x heath
REPLY: x beach
REPLY: x me
REPLY: waymeet
REPLY: nw
REPLY: x track
REPLY: x gorse
REPLY: x mist
REPLY: x sky
REPLY: x waymeet
REPLY: x cuttings
REPLY: x heathgate
REPLY: se
REPLY: ne
REPLY: x waymeet
REPLY: x gorse
REPLY: x grass
REPLY: x whin
REPLY: x mist
REPLY: x road
REPLY: se
REPLY: x cairn
REPLY: x honeycomb
REPLY: x top
REPLY: x whin
REPLY: x mist
REPLY: x road
REPLY: x gorse
REPLY: quit
REPLY: yes
