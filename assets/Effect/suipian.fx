fx 1
# Coloured fragments drifting out of the centre and glinting; loops until returned.
emitter
  image Effect/img/glow
  blend add
  duration 2
  loop true
  burst 0 1
  burst 1 1
  lifetime 2
  size 320
  size_over_life 0 0.8 0.5 1 1 0.8
  color 9FD8FF
  color_over_life 0 FFFFFF00 0.5 FFFFFF60 1 FFFFFF00
end
emitter
  image Effect/img/shard
  duration 1
  loop true
  rate 16
  lifetime 1.3 2
  speed 60 170
  radius 40
  gravity 0 -60
  drag 0.6
  rotation 0 360
  spin -240 240
  size 12 24
  size_over_life 0 0.3 0.15 1 1 0.6
  color FF5A7A FFB03B FFE14D 5FE07A 4CB8FF A77BFF FF7FD6 FFFFFF
  color_over_life 0 FFFFFF00 0.1 FFFFFFFF 0.8 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/twinkle
  blend add
  duration 1
  loop true
  rate 8
  lifetime 0.5 0.9
  radius 170
  size 18 34
  size_over_life 0 0 0.3 1 1 0
  color FFFFFF FFF2B0
end
