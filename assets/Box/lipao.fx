fx 1
# A party popper: confetti and ribbons thrown upwards in a cone.
emitter
  image Effect/img/confetti
  duration 1
  burst 0 44
  lifetime 1.1 1.6
  speed 650 1200
  direction 90
  spread 50
  radius 10
  gravity 0 -1100
  drag 1.8
  rotation 0 360
  spin -720 720
  size 14 22
  color FF5A7A FFB03B FFE14D 5FE07A 4CB8FF A77BFF FF7FD6 FFFFFF
  color_over_life 0 FFFFFFFF 0.8 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/ribbon
  duration 1
  burst 0 12
  lifetime 1.2 1.6
  speed 550 1000
  direction 90
  spread 40
  gravity 0 -900
  drag 1.8
  rotation -40 40
  spin -300 300
  size 12 17
  color FF5A7A FFB03B FFE14D 5FE07A 4CB8FF A77BFF FF7FD6 FFFFFF
  color_over_life 0 FFFFFFFF 0.8 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/glow
  blend add
  duration 1
  burst 0 1
  lifetime 0.25
  size 160
  color FFF2B0
  color_over_life 0 FFFFFFC0 1 FFFFFF00
end
