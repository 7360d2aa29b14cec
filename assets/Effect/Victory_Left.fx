fx 1
# Confetti cannon firing from the left edge of the screen in three volleys.
emitter
  image Effect/img/confetti
  duration 1.5
  burst 0 36
  burst 0.4 30
  burst 0.8 26
  lifetime 2.2 3.2
  speed 650 1350
  direction 50
  spread 36
  radius 20
  gravity 0 -700
  drag 1.3
  rotation 0 360
  spin -720 720
  size 16 26
  color FF5A7A FFB03B FFE14D 5FE07A 4CB8FF A77BFF FF7FD6 FFFFFF
  color_over_life 0 FFFFFFFF 0.8 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/ribbon
  duration 1.5
  burst 0 12
  burst 0.4 10
  burst 0.8 8
  lifetime 2.4 3.2
  speed 600 1200
  direction 50
  spread 30
  gravity 0 -600
  drag 1.4
  rotation 0 360
  spin -400 400
  size 14 20
  color FF5A7A FFB03B FFE14D 5FE07A 4CB8FF A77BFF FF7FD6 FFFFFF
  color_over_life 0 FFFFFFFF 0.8 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/star
  blend add
  duration 1.5
  burst 0 8
  burst 0.4 6
  burst 0.8 6
  lifetime 1 1.6
  speed 500 1000
  direction 50
  spread 40
  gravity 0 -500
  drag 1.6
  spin -360 360
  size 18 30
  size_over_life 0 1 1 0.3
  color FFD84A FFF2B0
  color_over_life 0 FFFFFFFF 0.7 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/glow
  blend add
  duration 1.5
  burst 0 1
  burst 0.4 1
  burst 0.8 1
  lifetime 0.3
  size 260
  size_over_life 0 0.5 1 1
  color FFF2B0
  color_over_life 0 FFFFFFB0 1 FFFFFF00
end
