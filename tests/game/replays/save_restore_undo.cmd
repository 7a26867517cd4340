Kvp: 5
REPLY: no
REPLY: score
REPLY: east
REPLY: take lantern
REPLY: save g1
REPLY: yes
REPLY: yes
REPLY: drop lantern
REPLY: west
REPLY: score
REPLY: restore g1
REPLY: yes
REPLY:
REPLY: undo
REPLY: yes
REPLY: undo
REPLY: undo
REPLY: redo
REPLY: inventory
REPLY: undo x
REPLY: bookmark
REPLY: yes
REPLY: north
REPLY: recall
REPLY: yes
REPLY: brief
REPLY: help
REPLY: no
REPLY: look ways
REPLY: sneeze
REPLY: read lantern
REPLY: width 5
REPLY: height x
REPLY: width 80
REPLY: quit
REPLY: yes
