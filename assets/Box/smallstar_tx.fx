fx 1
# A small pop of gold stars.
emitter
  image Effect/img/glow
  blend add
  duration 1
  burst 0 1
  lifetime 0.25
  size 90
  size_over_life 0 0.5 1 1
  color FFF2B0
  color_over_life 0 FFFFFFD0 1 FFFFFF00
end
emitter
  image Effect/img/star
  blend add
  duration 1
  burst 0 8
  lifetime 0.4 0.7
  speed 80 190
  drag 2.5
  spin -300 300
  size 14 24
  size_over_life 0 1 1 0.2
  color FFD84A FFF2B0
  color_over_life 0 FFFFFFFF 0.7 FFFFFFFF 1 FFFFFF00
end
