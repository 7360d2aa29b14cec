fx 1
# A cartoon bomb blast: flash, shock ring, fireballs, sparks, debris and smoke.
# The first child holds the burst; it is shown at scale 10 (units are tenths of a pixel).
node blast
  scale 10 10
  emitter
    image Effect/img/smoke
    duration 1
    burst 0.05 9
    lifetime 0.8 1.2
    speed 3 10
    radius 2
    gravity 0 4
    drag 1.5
    rotation 0 360
    spin -60 60
    size 9 15
    size_over_life 0 0.6 1 1.5
    color 7C6A8C 5E5470 8E7A96
    color_over_life 0 FFFFFF00 0.15 FFFFFFC0 1 FFFFFF00
  end
  emitter
    image Effect/img/glow
    blend add
    duration 1
    burst 0 1
    lifetime 0.3
    size 28
    size_over_life 0 0.5 1 1.2
    color FFE08A
    color_over_life 0 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/ring
    blend add
    duration 1
    burst 0 1
    lifetime 0.35
    size 30
    size_over_life 0 0.2 1 1
    color FFB547
    color_over_life 0 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/glow
    blend add
    duration 1
    burst 0 16
    lifetime 0.3 0.55
    speed 8 30
    radius 1.5
    drag 3
    size 6 12
    size_over_life 0 1 1 0.3
    color FFD04A FF9A2E FF6A1E
    color_over_life 0 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/spark
    blend add
    duration 1
    burst 0 22
    lifetime 0.35 0.6
    speed 30 60
    drag 2.5
    gravity 0 -30
    align true
    size 5 8
    color FFF2B0 FFD04A
    color_over_life 0 FFFFFFFF 0.7 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/shard
    duration 1
    burst 0 8
    lifetime 0.6 0.9
    speed 20 40
    gravity 0 -120
    drag 1.2
    rotation 0 360
    spin -600 600
    size 1.5 2.5
    color 4A3A5A 6A4A3A
    color_over_life 0 FFFFFFFF 0.7 FFFFFFFF 1 FFFFFF00
  end
end
