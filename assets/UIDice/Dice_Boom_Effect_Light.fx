fx 1
# The sparkle inside the dice explosion's glow (shown at scale 60: one unit is 60 design pixels).
emitter
  image Effect/img/glow
  blend add
  duration 0.6
  burst 0 1
  lifetime 0.45
  size 5.5
  size_over_life 0 0.4 0.3 1 1 1.2
  color FFE7A0
  color_over_life 0 FFFFFFE0 1 FFFFFF00
end
emitter
  image Effect/img/twinkle
  blend add
  duration 0.6
  burst 0.05 10
  lifetime 0.35 0.6
  speed 7 13
  drag 2
  size 0.5 0.9
  size_over_life 0 0 0.3 1 1 0
  color FFFFFF FFE070
end
emitter
  image Effect/img/dot
  blend add
  duration 0.6
  burst 0 18
  lifetime 0.3 0.55
  speed 9 17
  drag 2.5
  size 0.15 0.3
  size_over_life 0 1 1 0.2
  color FFFFFF FFD36E FFB03B
  color_over_life 0 FFFFFFFF 0.6 FFFFFFFF 1 FFFFFF00
end
