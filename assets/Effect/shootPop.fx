fx 1
# The shot pop of the drop game: a bright ring, droplets and stars (shown at scale 0.04).
emitter
  image Effect/img/glow
  blend add
  duration 1
  burst 0 1
  lifetime 0.25
  size 4500
  size_over_life 0 0.5 1 1.1
  color FFF6D8
  color_over_life 0 FFFFFFE0 1 FFFFFF00
end
emitter
  image Effect/img/ring
  blend add
  duration 1
  burst 0 1
  lifetime 0.35
  size 5000
  size_over_life 0 0.3 1 1
  color 8FD8FF
  color_over_life 0 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/star
  blend add
  duration 1
  burst 0 14
  lifetime 0.35 0.6
  speed 5000 11000
  drag 4
  spin -400 400
  size 400 650
  size_over_life 0 1 1 0.2
  color FFFFFF 8FD8FF FFE070
  color_over_life 0 FFFFFFFF 0.6 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/twinkle
  blend add
  duration 1
  burst 0.03 6
  lifetime 0.3 0.5
  speed 2500 6000
  drag 3
  size 500 850
  size_over_life 0 0 0.3 1 1 0
end
