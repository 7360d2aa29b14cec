fx 1
# A result star lighting up: a flash and a ring of sparkles, then slowly turning rays
# that stay behind the star. Shown at scale 8 (units are eighths of a pixel).
emitter
  image Effect/img/rays
  blend add
  duration 2
  loop true
  burst 0 1
  burst 1 1
  lifetime 2
  rotation 0 360
  spin 40
  size 30
  color FFD35C
  color_over_life 0 FFFFFF00 0.5 FFFFFFB0 1 FFFFFF00
end
emitter
  image Effect/img/glow
  blend add
  duration 1
  burst 0 1
  lifetime 0.4
  size 26
  size_over_life 0 0.4 1 1
  color FFF2B0
  color_over_life 0 FFFFFFFF 1 FFFFFF00
end
emitter
  image Effect/img/star
  blend add
  duration 1
  burst 0 12
  lifetime 0.5 0.8
  speed 20 45
  drag 2.5
  spin -360 360
  size 2.5 4
  size_over_life 0 1 1 0.2
  color FFD84A FFFFFF
  color_over_life 0 FFFFFFFF 0.7 FFFFFFFF 1 FFFFFF00
end
