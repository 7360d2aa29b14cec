fx 1
# Twinkling gold stars and a soft glow behind a reward panel; loops until its window goes.
emitter
  image Effect/img/glow
  blend add
  duration 1.6
  loop true
  burst 0 1
  burst 0.8 1
  lifetime 1.6
  size 260
  size_over_life 0 0.85 0.5 1 1 0.85
  color FFD35C
  color_over_life 0 FFFFFF00 0.5 FFFFFF70 1 FFFFFF00
end
emitter
  image Effect/img/twinkle
  blend add
  duration 1
  loop true
  rate 9
  lifetime 0.9 1.5
  radius 150
  speed 4 16
  rotation 0 45
  spin -40 40
  size 22 48
  size_over_life 0 0 0.35 1 1 0
  color FFE9A0 FFFFFF FFD35C
end
emitter
  image Effect/img/dot
  blend add
  duration 1
  loop true
  rate 14
  lifetime 1.2 2
  radius 120
  speed 10 30
  direction 90
  spread 60
  size 4 8
  color_over_life 0 FFFFFF00 0.2 FFF2B0FF 1 FFD35C00
end
