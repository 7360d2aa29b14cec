fx 1
# The three status effects of a tile, each a child played on its own and looping
# until stopped: 0 golden hint sparkles, 1 a cool selection glow, 2 rising green embers.
# Shown at scale 10 times the board's tile scale (units are tenths of a pixel).
node 0
  emitter
    image Effect/img/glow
    blend add
    duration 1.2
    loop true
    burst 0 1
    burst 0.6 1
    lifetime 1.2
    size 13
    size_over_life 0 0.85 0.5 1 1 0.85
    color FFD35C
    color_over_life 0 FFFFFF00 0.5 FFFFFF90 1 FFFFFF00
  end
  emitter
    image Effect/img/twinkle
    blend add
    duration 1
    loop true
    rate 8
    lifetime 0.7 1.1
    radius 4.5
    speed 0.5 2
    direction 90
    spread 60
    size 1.6 3
    size_over_life 0 0 0.3 1 1 0
    color FFF2B0 FFFFFF
  end
end
node 1
  emitter
    image Effect/img/glow
    blend add
    duration 0.8
    loop true
    burst 0 1
    burst 0.4 1
    lifetime 0.8
    size 12
    size_over_life 0 0.9 0.5 1.05 1 0.9
    color 7FE3FF
    color_over_life 0 FFFFFF00 0.5 FFFFFFB0 1 FFFFFF00
  end
  emitter
    image Effect/img/ring
    blend add
    duration 0.8
    loop true
    burst 0 1
    lifetime 0.8
    size 6 6
    size_over_life 0 0.8 1 1.5
    color BFF2FF
    color_over_life 0 FFFFFFA0 1 FFFFFF00
  end
end
node 2
  emitter
    image Effect/img/dot
    blend add
    duration 1
    loop true
    rate 14
    lifetime 0.8 1.3
    radius 4
    speed 1.5 3.5
    direction 90
    spread 30
    size 0.6 1.1
    size_over_life 0 1 1 0.2
    color 9CFF8A 5FE07A D8FFB0
    color_over_life 0 FFFFFF00 0.2 FFFFFFFF 1 FFFFFF00
  end
  emitter
    image Effect/img/glow
    blend add
    duration 1
    loop true
    burst 0 1
    burst 0.5 1
    lifetime 1
    size 11
    color 5FE07A
    color_over_life 0 FFFFFF00 0.5 FFFFFF60 1 FFFFFF00
  end
end
