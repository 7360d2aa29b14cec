fx 1
# Yellow block burst: a block breaking into shards of its colour.
emitter
  image Effect/img/glow
  blend add
  duration 1
  burst 0 1
  lifetime 0.28
  size 150
  size_over_life 0 0.55 1 1.15
  color FFEAA8
  color_over_life 0 FFFFFFE0 1 FFFFFF00
end
emitter
  image Effect/img/ring
  blend add
  duration 1
  burst 0 1
  lifetime 0.38
  size 190
  size_over_life 0 0.25 1 1
  color FFEAA8
  color_over_life 0 FFFFFFFF 0.6 FFFFFF90 1 FFFFFF00
end
emitter
  image Effect/img/shard
  duration 1
  burst 0 16
  lifetime 0.55 0.8
  speed 260 540
  spread 360
  radius 14
  gravity 0 -1500
  drag 1.6
  rotation 0 360
  spin -600 600
  size 14 26
  size_over_life 0 1 0.7 0.9 1 0.3
  color FFD23F FFD23F FFEAA8 B7972D
  color_over_life 0 FFFFFFFF 0.7 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/twinkle
  blend add
  duration 1
  burst 0.02 8
  lifetime 0.3 0.6
  speed 90 320
  drag 3
  radius 10
  rotation 0 90
  size 18 34
  size_over_life 0 0 0.2 1 1 0
  color FFFFFF FFF6C8
end
