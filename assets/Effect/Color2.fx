fx 1
# The burst of a die of value 2 leaving the board (shown at scale 2).

emitter
  image Effect/img/glow
  blend add
  duration 1
  burst 0 1
  lifetime 0.28
  size 75
  size_over_life 0 0.55 1 1.15
  color FFD29A
  color_over_life 0 FFFFFFE0 1 FFFFFF00
end
emitter
  image Effect/img/ring
  blend add
  duration 1
  burst 0 1
  lifetime 0.38
  size 95
  size_over_life 0 0.25 1 1
  color FF9F2E
  color_over_life 0 FFFFFFFF 0.6 FFFFFF90 1 FFFFFF00
end
emitter
  image Effect/img/dot
  duration 1
  burst 0 14
  lifetime 0.55 0.8
  speed 130 270
  radius 7
  gravity 0 -750
  drag 1.6
  rotation 0 360
  spin -600 600
  size 7 13
  size_over_life 0 1 0.7 0.9 1 0.3
  color FF9F2E FF9F2E FFD29A
  color_over_life 0 FFFFFFFF 0.7 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/twinkle
  blend add
  duration 1
  burst 0.02 6
  lifetime 0.3 0.6
  speed 45 160
  drag 3
  radius 5
  rotation 0 90
  size 9 17
  size_over_life 0 0 0.2 1 1 0
  color FFFFFF FFF6C8
end
