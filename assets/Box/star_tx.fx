fx 1
# A big burst of gold stars with a flash and twinkles.
emitter
  image Effect/img/glow
  blend add
  duration 1
  burst 0 1
  lifetime 0.3
  size 220
  size_over_life 0 0.5 1 1.1
  color FFE9A0
  color_over_life 0 FFFFFFF0 1 FFFFFF00
end
emitter
  image Effect/img/ring
  blend add
  duration 1
  burst 0 1
  lifetime 0.4
  size 260
  size_over_life 0 0.2 1 1
  color FFD35C
  color_over_life 0 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/star
  duration 1
  burst 0 16
  lifetime 0.6 0.9
  speed 180 420
  drag 2.2
  gravity 0 -400
  spin -360 360
  size 20 34
  size_over_life 0 1 0.8 0.9 1 0.3
  color FFD84A FFC93C FFE780
  color_over_life 0 FFFFFFFF 0.75 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/twinkle
  blend add
  duration 1
  burst 0.03 10
  lifetime 0.4 0.7
  speed 60 260
  drag 3
  radius 20
  size 20 36
  size_over_life 0 0 0.25 1 1 0
end
