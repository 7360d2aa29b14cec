fx 1
# Smoke and sparks behind the two rocket halves flying apart along the row
# (shown at scale 60: one unit is 60 design pixels; the rocket turns it for a column).
emitter
  image Effect/img/smoke
  blend normal
  duration 0.9
  rate 40
  lifetime 0.5 0.9
  speed 5 9
  direction 0
  spread 14
  drag 1.5
  rotation 0 360
  spin -90 90
  size 0.7 1.2
  size_over_life 0 0.4 0.5 1 1 1.4
  color E8E4F0 D8D2E6
  color_over_life 0 FFFFFFB0 1 FFFFFF00
end
emitter
  image Effect/img/smoke
  blend normal
  duration 0.9
  rate 40
  lifetime 0.5 0.9
  speed 5 9
  direction 180
  spread 14
  drag 1.5
  rotation 0 360
  spin -90 90
  size 0.7 1.2
  size_over_life 0 0.4 0.5 1 1 1.4
  color E8E4F0 D8D2E6
  color_over_life 0 FFFFFFB0 1 FFFFFF00
end
emitter
  image Effect/img/spark
  blend add
  duration 0.9
  rate 30
  lifetime 0.2 0.4
  speed 8 14
  direction 0
  spread 30
  align true
  size 0.2 0.35
  color FFD36E FFB03B
  color_over_life 0 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/spark
  blend add
  duration 0.9
  rate 30
  lifetime 0.2 0.4
  speed 8 14
  direction 180
  spread 30
  align true
  size 0.2 0.35
  color FFD36E FFB03B
  color_over_life 0 FFFFFFFF 1 FFFFFF00
end
