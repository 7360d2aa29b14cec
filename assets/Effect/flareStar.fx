fx 1
# A glowing star that leaves a golden trail and sparkles behind it as it flies.
trail
  image Effect/img/glow
  blend add
  time 0.35
  width 16 1
  min_distance 1.5
  points 48
  color_over_life 0 FFF6C8FF 0.4 FFCF4ACC 1 FF8A2000
end
emitter
  image Effect/img/glow
  blend add
  duration 0.5
  loop true
  rate 30
  lifetime 0.1
  size 30
  color FFD24A
  color_over_life 0 FFFFFF90 1 FFFFFF20
end
emitter
  image Effect/img/twinkle
  blend add
  duration 0.5
  loop true
  rate 30
  lifetime 0.05
  rotation 0 90
  size 15 18
  color FFF2B0
end
emitter
  image Effect/img/dot
  blend add
  duration 0.5
  loop true
  rate 50
  lifetime 0.3 0.6
  speed 4 18
  radius 3
  gravity 0 -25
  drag 1
  size 2 4
  size_over_life 0 1 1 0.2
  color FFF2A8 FFD24A FFFFFF
  color_over_life 0 FFFFFFFF 1 FFFFFF00
end
