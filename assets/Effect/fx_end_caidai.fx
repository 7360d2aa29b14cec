fx 1
# Confetti and ribbons popping up out of a full bottle (shown at scale 200).
emitter
  image Effect/img/glow
  blend add
  duration 1
  burst 0 1
  lifetime 0.3
  size 1
  size_over_life 0 0.4 1 1
  color FFF2B0
  color_over_life 0 FFFFFFC0 1 FFFFFF00
end
emitter
  image Effect/img/confetti
  duration 1
  burst 0 26
  lifetime 0.75 1
  speed 1.8 3.4
  direction 90
  spread 70
  radius 0.08
  gravity 0 -4.5
  drag 1.6
  rotation 0 360
  spin -720 720
  size 0.07 0.11
  color FF5A7A FFB03B FFE14D 5FE07A 4CB8FF A77BFF FF7FD6 FFFFFF
  color_over_life 0 FFFFFFFF 0.75 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/ribbon
  duration 1
  burst 0 10
  lifetime 0.8 1
  speed 1.5 2.8
  direction 90
  spread 50
  gravity 0 -4
  drag 1.5
  rotation -30 30
  spin -300 300
  size 0.05 0.07
  color FF5A7A FFB03B FFE14D 5FE07A 4CB8FF A77BFF FF7FD6 FFFFFF
  color_over_life 0 FFFFFFFF 0.75 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/twinkle
  blend add
  duration 1
  burst 0.05 8
  lifetime 0.4 0.7
  speed 0.6 1.6
  direction 90
  spread 120
  drag 2
  size 0.1 0.16
  size_over_life 0 0 0.25 1 1 0
end
