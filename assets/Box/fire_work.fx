fx 1
# Fireworks: five shells bursting in turn around the effect's origin, looping until
# returned. World space, one unit per design pixel, y up.
node shell0
  position -200 380
  emitter
    image Effect/img/glow
    blend add
    duration 2.4
    delay 0.0
    loop true
    burst 0 1
    lifetime 0.35
    size 200
    size_over_life 0 0.4 1 1
    color FFC0CF
    color_over_life 0 FFFFFFE0 1 FFFFFF00
  end
  emitter
    image Effect/img/dot
    blend add
    duration 2.4
    delay 0.0
    loop true
    burst 0 56
    lifetime 1 1.4
    speed 230 330
    drag 1.7
    gravity 0 -160
    size 7 11
    size_over_life 0 1 1 0.3
    color FF5A7A FF5A7A FFC0CF
    color_over_life 0 FFFFFFFF 0.65 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/spark
    blend add
    duration 2.4
    delay 0.0
    loop true
    burst 0 24
    lifetime 0.6 0.9
    speed 300 420
    drag 2
    gravity 0 -120
    align true
    size 26 36
    color FF5A7A FFC0CF
    color_over_life 0 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/twinkle
    blend add
    duration 2.4
    delay 0.0
    loop true
    burst 0.5 14
    lifetime 0.3 0.6
    radius 150
    gravity 0 -60
    size 14 24
    size_over_life 0 0 0.3 1 1 0
    color FFC0CF FFFFFF
  end
end
node shell1
  position 210 300
  emitter
    image Effect/img/glow
    blend add
    duration 2.4
    delay 0.55
    loop true
    burst 0 1
    lifetime 0.35
    size 200
    size_over_life 0 0.4 1 1
    color C8E8FF
    color_over_life 0 FFFFFFE0 1 FFFFFF00
  end
  emitter
    image Effect/img/dot
    blend add
    duration 2.4
    delay 0.55
    loop true
    burst 0 56
    lifetime 1 1.4
    speed 230 330
    drag 1.7
    gravity 0 -160
    size 7 11
    size_over_life 0 1 1 0.3
    color 4CB8FF 4CB8FF C8E8FF
    color_over_life 0 FFFFFFFF 0.65 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/spark
    blend add
    duration 2.4
    delay 0.55
    loop true
    burst 0 24
    lifetime 0.6 0.9
    speed 300 420
    drag 2
    gravity 0 -120
    align true
    size 26 36
    color 4CB8FF C8E8FF
    color_over_life 0 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/twinkle
    blend add
    duration 2.4
    delay 0.55
    loop true
    burst 0.5 14
    lifetime 0.3 0.6
    radius 150
    gravity 0 -60
    size 14 24
    size_over_life 0 0 0.3 1 1 0
    color C8E8FF FFFFFF
  end
end
node shell2
  position -40 520
  emitter
    image Effect/img/glow
    blend add
    duration 2.4
    delay 1.05
    loop true
    burst 0 1
    lifetime 0.35
    size 200
    size_over_life 0 0.4 1 1
    color FFF2B0
    color_over_life 0 FFFFFFE0 1 FFFFFF00
  end
  emitter
    image Effect/img/dot
    blend add
    duration 2.4
    delay 1.05
    loop true
    burst 0 56
    lifetime 1 1.4
    speed 230 330
    drag 1.7
    gravity 0 -160
    size 7 11
    size_over_life 0 1 1 0.3
    color FFD84A FFD84A FFF2B0
    color_over_life 0 FFFFFFFF 0.65 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/spark
    blend add
    duration 2.4
    delay 1.05
    loop true
    burst 0 24
    lifetime 0.6 0.9
    speed 300 420
    drag 2
    gravity 0 -120
    align true
    size 26 36
    color FFD84A FFF2B0
    color_over_life 0 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/twinkle
    blend add
    duration 2.4
    delay 1.05
    loop true
    burst 0.5 14
    lifetime 0.3 0.6
    radius 150
    gravity 0 -60
    size 14 24
    size_over_life 0 0 0.3 1 1 0
    color FFF2B0 FFFFFF
  end
end
node shell3
  position 160 620
  emitter
    image Effect/img/glow
    blend add
    duration 2.4
    delay 1.5
    loop true
    burst 0 1
    lifetime 0.35
    size 200
    size_over_life 0 0.4 1 1
    color E0D0FF
    color_over_life 0 FFFFFFE0 1 FFFFFF00
  end
  emitter
    image Effect/img/dot
    blend add
    duration 2.4
    delay 1.5
    loop true
    burst 0 56
    lifetime 1 1.4
    speed 230 330
    drag 1.7
    gravity 0 -160
    size 7 11
    size_over_life 0 1 1 0.3
    color A77BFF A77BFF E0D0FF
    color_over_life 0 FFFFFFFF 0.65 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/spark
    blend add
    duration 2.4
    delay 1.5
    loop true
    burst 0 24
    lifetime 0.6 0.9
    speed 300 420
    drag 2
    gravity 0 -120
    align true
    size 26 36
    color A77BFF E0D0FF
    color_over_life 0 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/twinkle
    blend add
    duration 2.4
    delay 1.5
    loop true
    burst 0.5 14
    lifetime 0.3 0.6
    radius 150
    gravity 0 -60
    size 14 24
    size_over_life 0 0 0.3 1 1 0
    color E0D0FF FFFFFF
  end
end
node shell4
  position -230 640
  emitter
    image Effect/img/glow
    blend add
    duration 2.4
    delay 1.85
    loop true
    burst 0 1
    lifetime 0.35
    size 200
    size_over_life 0 0.4 1 1
    color CFFFD8
    color_over_life 0 FFFFFFE0 1 FFFFFF00
  end
  emitter
    image Effect/img/dot
    blend add
    duration 2.4
    delay 1.85
    loop true
    burst 0 56
    lifetime 1 1.4
    speed 230 330
    drag 1.7
    gravity 0 -160
    size 7 11
    size_over_life 0 1 1 0.3
    color 5FE07A 5FE07A CFFFD8
    color_over_life 0 FFFFFFFF 0.65 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/spark
    blend add
    duration 2.4
    delay 1.85
    loop true
    burst 0 24
    lifetime 0.6 0.9
    speed 300 420
    drag 2
    gravity 0 -120
    align true
    size 26 36
    color 5FE07A CFFFD8
    color_over_life 0 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/twinkle
    blend add
    duration 2.4
    delay 1.85
    loop true
    burst 0.5 14
    lifetime 0.3 0.6
    radius 150
    gravity 0 -60
    size 14 24
    size_over_life 0 0 0.3 1 1 0
    color CFFFD8 FFFFFF
  end
end
