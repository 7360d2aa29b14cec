fx 1
# The pop of a matched tile pair: flash, ring and a spray of stars, all over in half a second.
# Shown at scale 10 times the board's tile scale (units are tenths of a pixel).
emitter
  image Effect/img/glow
  blend add
  duration 0.5
  burst 0 1
  lifetime 0.22
  size 16
  size_over_life 0 0.5 1 1.1
  color FFF6D8
  color_over_life 0 FFFFFFF0 1 FFFFFF00
end
emitter
  image Effect/img/ring
  blend add
  duration 0.5
  burst 0 1
  lifetime 0.3
  size 18
  size_over_life 0 0.2 1 1
  color FFD35C
  color_over_life 0 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/star
  blend add
  duration 0.5
  burst 0 10
  lifetime 0.3 0.45
  speed 20 42
  drag 3
  spin -400 400
  size 2 3.4
  size_over_life 0 1 1 0.2
  color FFD84A FFFFFF FF9FD8 7FE3FF
end
emitter
  image Effect/img/twinkle
  blend add
  duration 0.5
  burst 0.02 6
  lifetime 0.25 0.4
  speed 8 20
  drag 3
  size 3 5
  size_over_life 0 0 0.3 1 1 0
end
