from lib import *
from things import *
import chars, math
from places import tubeline

CHAIR_COLS = [('red', 'coral'), ('blue', 'blue'), ('yellow', 'sun'), ('green', 'mint'), ('purple', 'purple'), ('pink', 'pink')]

def chair(c):
    o = [rect(22, 8, 86, 110, 'wood', rx=22), rect(32, 18, 66, 88, c, rx=16, sw=3),
         ell(65, 36, 22, 8, None, st=False, fill='#FFFFFF', op=0.3)]
    o += [rect(24, 128, 12, 68, 'wood', rx=5), rect(94, 128, 12, 68, 'wood', rx=5), rect(44, 128, 10, 56, 'brown', rx=4, sw=2), rect(76, 128, 10, 56, 'brown', rx=4, sw=2)]
    o += [rect(12, 110, 106, 26, 'wood', rx=10), rect(16, 106, 98, 18, c, rx=9, sw=3)]
    return o

def stool():
    o = [rect(18, 40, 12, 66, 'wood', rx=5), rect(70, 40, 12, 66, 'wood', rx=5), rect(44, 40, 12, 60, 'brown', rx=5, sw=2),
         rect(24, 74, 52, 8, 'wood', rx=4, sw=2), ell(50, 36, 44, 14, 'wood'), ell(50, 30, 42, 14, 'coral')]
    return o

def bed_h():
    o = [rect(14, 20, 30, 172, 'wood', rx=12), circ(29, 24, 15, 'wood'),
         rect(380, 70, 26, 122, 'wood', rx=10), circ(393, 72, 13, 'wood'),
         rect(36, 120, 352, 42, 'woodlight', rx=10), rect(36, 96, 352, 32, 'white', rx=14, line=l('stone')),
         rect(48, 70, 96, 40, 'white', rx=18, line=l('stone')), stroke('M70,90 q26,8 52,0', f('silver'), 3)]
    o += [rect(48, 160, 14, 30, 'wood', rx=5), rect(356, 160, 14, 30, 'wood', rx=5)]
    return o

def blanket_h():
    o = [path('M10,16 Q10,8 20,8 H300 Q312,8 312,20 V82 Q312,92 302,92 H18 Q8,92 8,82 Z', 'blue')]
    for x in range(62, 300, 54):
        o.append(stroke('M%d,12 V88' % x, f('sky'), 6))
    o.append(stroke('M14,50 H306', f('sky'), 6, op=0.8))
    for x in range(35, 300, 54):
        o.append(rstar(x, 31, 8, 'sun', sw=1.5)); o.append(circ(x, 70, 5, 'white', sw=1.5))
    o.append(stroke('M12,14 Q160,24 308,14', l('blue'), 3))
    return o

def bed_v():
    o = [rect(10, 40, 180, 330, 'wood', rx=18), rect(20, 40, 160, 320, 'white', rx=14, line=l('stone')),
         rect(0, 10, 200, 44, 'wood', rx=16), circ(18, 30, 14, 'woodlight'), circ(182, 30, 14, 'woodlight'),
         rect(40, 62, 120, 62, 'white', rx=24, line=l('stone')), stroke('M64,94 q36,10 72,0', f('silver'), 3)]
    return o

def blanket_v():
    o = [path('M8,18 Q8,8 18,8 H162 Q172,8 172,18 V222 Q172,232 162,232 H18 Q8,232 8,222 Z', 'pink'),
         path('M8,8 H172 V40 H8 Z', 'white', sw=3, line=l('pink'))]
    for y in range(70, 230, 44):
        o.append(stroke('M12,%d H168' % y, f('cream'), 5, op=0.8))
    for y in range(60, 230, 44):
        for x in (40, 90, 140):
            o.append(path(heart_d(x, y - 4 + 22, 6), 'berry', sw=1.5))
    return o

def crib(front=False):
    o = []
    if not front:
        o += [rect(10, 30, 18, 166, 'woodlight', rx=8), rect(232, 30, 18, 166, 'woodlight', rx=8),
              rect(20, 40, 220, 16, 'woodlight', rx=6), rect(24, 130, 212, 26, 'white', rx=10, line=l('stone')),
              rect(20, 150, 220, 14, 'woodlight', rx=6)]
        for x in range(46, 230, 26):
            o.append(rect(x - 4, 54, 8, 80, 'cream', rx=4, sw=2, line=l('woodlight')))
        o += [circ(19, 26, 12, 'sun', sw=2.5), circ(241, 26, 12, 'sun', sw=2.5)]
    else:
        o += [rect(10, 96, 18, 100, 'woodlight', rx=8), rect(232, 96, 18, 100, 'woodlight', rx=8), rect(20, 96, 220, 14, 'woodlight', rx=6),
              rect(20, 150, 220, 14, 'woodlight', rx=6)]
        for x in range(46, 230, 30):
            o.append(rect(x - 4, 108, 8, 44, 'woodlight', rx=4, sw=2))
        o += [circ(19, 94, 11, 'sun', sw=2.5), circ(241, 94, 11, 'sun', sw=2.5)]
    return o

def seesaw_beam():
    return [rect(4, 10, 472, 24, 'wood', rx=12), rect(14, 14, 452, 8, None, rx=4, st=False, fill='#FFFFFF', op=0.25),
            circ(240, 22, 15, 'sun', sw=3), circ(240, 22, 5, 'orange', sw=2)]

def seesaw_seat(c='coral'):
    return [rect(40, 8, 8, 34, 'stone', rx=4, sw=2), rect(30, 4, 28, 10, 'sun', rx=5, sw=2),
            rect(8, 38, 84, 20, c, rx=9)]

def spring(cx, top, bot):
    d = 'M%s,%s' % (n(cx), n(top))
    k = 6
    for i in range(1, k + 1):
        y = top + (bot - top) * i / k
        d += ' L%s,%s' % (n(cx + (18 if i % 2 else -18)), n(y - (bot - top) / k / 2))
    d += ' L%s,%s' % (n(cx), n(bot))
    return [stroke(d, l('stone'), 10), stroke(d, f('silver'), 5)]

def rider_horse():
    o = [ell(90, 208, 60, 10, 'stone')]
    o += spring(90, 140, 206)
    o.append(path('M30,110 Q6,104 10,136 Q24,124 34,128 Z', 'hbrown'))  # tail
    o.append(ell(88, 118, 62, 34, 'coral'))
    o.append(path('M116,108 Q118,74 136,54 L162,68 Q146,84 148,114 Z', 'coral'))
    o.append(path('M134,50 L134,30 L146,44 Z', 'coral', sw=2.5))
    o.append('<ellipse cx="156" cy="62" rx="26" ry="16" transform="rotate(32 156 62)" %s/>' % style('coral'))
    o.append(path('M118,106 Q114,70 134,50 Q140,44 146,46 Q128,64 126,108 Z', 'hbrown', sw=2.5))
    o.append(circ(154, 56, 4.5, 'ink', st=False)); o.append(circ(155.5, 54.5, 1.5, None, st=False, fill='#FFFFFF'))
    o.append(circ(170, 76, 2.5, None, st=False, fill=l('coral')))
    o.append(path('M58,90 Q88,78 116,92 L112,110 Q86,100 62,108 Z', 'blue'))
    o += [rect(128, 80, 26, 9, 'sun', rx=4, sw=2)]
    return o

def rider_duck():
    o = [ell(90, 208, 60, 10, 'stone')]
    o += spring(90, 140, 206)
    o.append(path('M20,100 Q24,150 90,152 Q158,150 160,110 Q130,122 110,104 Q60,112 20,100 Z', 'sun'))
    o.append(path('M18,100 Q8,86 20,76 Q30,92 36,104 Z', 'sun'))
    o.append(circ(132, 70, 32, 'sun'))
    o.append(path('M160,66 Q182,70 180,80 Q170,88 156,82 Z', 'orange'))
    o.append(circ(140, 62, 5, 'ink', st=False)); o.append(circ(141.5, 60.5, 1.6, None, st=False, fill='#FFFFFF'))
    o.append(path('M46,116 Q70,140 100,120', None, sw=3, line=l('sun')))
    o.append(path('M56,100 Q86,88 112,100 L108,114 Q84,106 60,114 Z', 'purple'))
    o += [rect(112, 80, 30, 9, 'coral', rx=4, sw=2)]
    return o

def slide_rider(c):
    # Whoever was dropped on the slide rides it, so the rider is a plain child in the slide's
    # own colour, leaning back with arms up, sliding down to the right; no particular member.
    o = [stroke('M8,34 Q36,40 52,60', '#FFFFFF', 7, op=0.8), stroke('M4,60 Q30,64 44,84', '#FFFFFF', 6, op=0.7),
         stroke('M14,88 Q34,94 44,110', l(c), 4, op=0.6)]
    # legs stretched down the slide, shoes at the end
    o += [stroke('M82,110 L128,134', l('navy'), 17), stroke('M82,110 L128,134', f('navy'), 12),
          stroke('M76,118 L120,146', l('navy'), 17), stroke('M76,118 L120,146', f('navy'), 12),
          ell(134, 136, 11, 8, 'coral'), ell(126, 149, 11, 8, 'coral')]
    # body leaning back, arms thrown up
    o += [stroke('M66,80 L46,46', l('skin2'), 11), stroke('M66,80 L46,46', f('skin2'), 7),
          stroke('M90,82 L112,52', l('skin2'), 11), stroke('M90,82 L112,52', f('skin2'), 7),
          circ(45, 43, 7, 'skin2', sw=2.5), circ(113, 49, 7, 'skin2', sw=2.5),
          path('M60,82 Q78,70 96,84 L92,116 Q76,126 62,114 Z', c, sw=3)]
    # head: hair, face, a wide open smile
    o += [circ(76, 58, 21, 'skin2'), path('M55,56 Q58,32 80,34 Q98,36 97,54 Q86,44 70,46 Q62,48 55,56 Z', 'hbrown', sw=2.5),
          circ(69, 60, 3, 'ink', st=False), circ(84, 60, 3, 'ink', st=False),
          ell(63, 68, 5, 3, 'pink', st=False, op=0.6), ell(91, 68, 5, 3, 'pink', st=False, op=0.6),
          path('M70,67 Q77,77 84,67 Z', 'coral', sw=2)]
    o += [rstar(30, 128, 10, 'sun'), rstar(150, 96, 9, 'sun'), rstar(148, 30, 7, 'sun')]
    return o

def plant_small():
    return [ell(60, 88, 46, 12, 'brown'), stroke('M60,84 Q58,66 62,52', l('grass'), 5),
            path('M61,60 Q44,40 28,50 Q40,66 61,62 Z', 'grass', sw=2.5), path('M62,56 Q78,34 96,42 Q86,62 62,58 Z', 'grass', sw=2.5)]

def plant_grown():
    o = [ell(80, 206, 56, 12, 'brown'), stroke('M80,204 Q74,140 82,70', l('leaf'), 8), stroke('M80,204 Q74,140 82,70', f('grass'), 4)]
    for (x, y, s) in ((80, 160, -1), (80, 130, 1), (80, 104, -1)):
        o.append(path('M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z' % (x, y, x + s * 30, y - 34, x + s * 56, y - 16, x + s * 30, y + 6, x, y), 'grass', sw=2.5))
    for i in range(8):
        a = math.radians(i * 45)
        o.append(ell(82 + 24 * math.cos(a), 56 + 24 * math.sin(a), 15, 15, 'pink', sw=2.5))
    o.append(circ(82, 56, 17, 'sun', sw=3))
    o.append(circ(76, 52, 3, 'ink', st=False)); o.append(circ(88, 52, 3, 'ink', st=False))
    o.append(stroke('M76,61 q6,5 12,0', f('ink'), 2.5))
    return o

def pipe(opened):
    o = [ell(100, 186, 70, 12, 'brown')]
    o += [rect(40, 100, 40, 88, 'stone', rx=8), rect(40, 100, 120, 36, 'stone', rx=14), rect(150, 92, 20, 52, 'silver', rx=6)]
    o += [rect(48, 60, 24, 42, 'stone', rx=4), rect(38, 52, 44, 14, 'coral', rx=6), circ(60, 58, 8, 'coral')]
    if opened:
        o += tubeline('M172,118 Q194,120 200,150 Q204,170 200,190', 'blue', 16)
        o += [circ(190, 186, 8, 'sky', sw=2), circ(204, 178, 6, 'sky', sw=2)]
        for (x, y) in ((186, 100), (200, 106)):
            o.append(circ(x, y, 4, 'sky', sw=2))
    else:
        o.append(rect(166, 96, 14, 44, 'coral', rx=5))
    return o

def puddle(w, h, seed):
    cx, cy = w / 2, h / 2
    d = 'M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (
        n(cx - w * 0.45), n(cy), n(cx - w * 0.44), n(cy - h * 0.42), n(cx - w * 0.1), n(cy - h * 0.36 - seed),
        n(cx + w * 0.2), n(cy - h * 0.48), n(cx + w * 0.45), n(cy - h * 0.1), n(cx + w * 0.48), n(cy + h * 0.4), n(cx + w * 0.05), n(cy + h * 0.42),
        n(cx - w * 0.42), n(cy + h * 0.44), n(cx - w * 0.45), n(cy))
    return [path(d, 'sky'), ell(cx - w * 0.12, cy - h * 0.1, w * 0.16, h * 0.12, None, st=False, fill='#FFFFFF', op=0.6),
            ell(cx + w * 0.2, cy + h * 0.12, w * 0.08, h * 0.07, None, st=False, fill='#FFFFFF', op=0.5)]

def hole():
    return [ell(100, 50, 94, 36, 'brown'), ell(100, 52, 76, 26, 'ink'), ell(100, 60, 60, 14, None, st=False, fill=f('hblack'))]

def table_cafe():
    return [rect(98, 80, 24, 70, 'brown', rx=6), ell(110, 158, 50, 10, 'brown'),
            ell(110, 56, 104, 26, 'wood'), path('M8,54 Q110,96 212,54 L206,82 Q110,118 14,82 Z', 'white', sw=3, line=l('stone')),
            ell(110, 50, 100, 22, 'white', line=l('stone')), ell(110, 50, 40, 9, None, sw=3, line=f('pink'))]

def train_seat():
    return [rect(14, 6, 132, 130, 'navy', rx=26), rect(26, 18, 108, 110, 'mint', rx=18),
            rect(40, 6, 80, 22, 'white', rx=10, line=l('stone')),
            rect(8, 122, 144, 30, 'mint', rx=12), rect(20, 150, 14, 44, 'stone', rx=4), rect(126, 150, 14, 44, 'stone', rx=4)]

def office_chair(c='blue'):
    return [rect(22, 4, 76, 96, c, rx=24), rect(32, 14, 56, 74, None, rx=18, sw=3, line='#FFFFFF', op=0.4),
            rect(54, 100, 12, 40, 'ink', rx=4), rect(8, 92, 104, 24, c, rx=11),
            stroke('M60,146 L20,170 M60,146 L100,170 M60,146 V176', f('ink'), 8),
            circ(20, 174, 8, 'ink'), circ(100, 174, 8, 'ink'), circ(60, 180, 8, 'ink')]

def pew():
    o = [rect(10, 8, 300, 72, 'wood', rx=16), rect(22, 20, 276, 50, 'woodlight', rx=10, sw=3)]
    o += [rect(4, 82, 312, 24, 'wood', rx=10), rect(20, 104, 18, 44, 'brown', rx=5), rect(282, 104, 18, 44, 'brown', rx=5)]
    return o

def build():
    for nm, c in CHAIR_COLS:
        save('furniture/chair-%s.svg' % nm, 130, 200, chair(c), 'chair seen from the front, wooden frame, %s seat and back; seat top at y 110' % nm)
    save('furniture/stool.svg', 100, 110, stool(), 'round wooden stool with a red top')
    save('furniture/bed-horizontal.svg', 420, 200, bed_h(), 'bed seen from the side: headboard on the left, pillow, mattress; for a figure lying turned 90 degrees')
    save('furniture/blanket-horizontal.svg', 320, 100, blanket_h(), 'blue quilt with stars for the side-view bed; lies over the mattress from x 100 to 420 of the bed')
    save('furniture/bed-vertical.svg', 200, 380, bed_v(), 'bed seen from above: headboard at the top, pillow, long mattress; for an upright figure lying with its head on the pillow')
    save('furniture/blanket-vertical.svg', 180, 240, blanket_v(), 'pink quilt with hearts for the top-view bed; covers the bed from y 130 down')
    save('furniture/crib.svg', 260, 200, crib(False), 'baby crib: light wood with cream bars and a white mattress (back part)')
    save('furniture/crib-front.svg', 260, 200, crib(True), 'front rail of the crib, drawn over a baby lying in it; same frame as crib')
    save('furniture/seesaw-beam.svg', 480, 44, seesaw_beam(), 'seesaw plank, pivot at the centre (240,22); rotates about it')
    save('furniture/seesaw-seat.svg', 100, 60, seesaw_seat('coral'), 'seesaw seat with a yellow handle; one at each end of the beam')
    save('furniture/spring-rider-horse.svg', 180, 220, rider_horse(), 'first jumping toy: red horse on a spring; saddle (seat) near (88,96)')
    save('furniture/spring-rider-duck.svg', 180, 220, rider_duck(), 'second jumping toy: yellow duck on a spring; seat near (84,100)')
    for i, c in enumerate(('sun', 'mint', 'coral'), 1):
        save('furniture/slide-figure-%d.svg' % i, 170, 170, slide_rider(c), 'a child riding down the slide to the right, leaning back with arms up, in a %s top; no particular member' % c)
    save('furniture/plant-small.svg', 120, 100, plant_small(), 'small green sprout in a mound of earth')
    save('furniture/plant-grown.svg', 160, 220, plant_grown(), 'grown plant with leaves and a smiling pink flower')
    save('furniture/pipe-closed.svg', 220, 200, pipe(False), 'grey water pipe from the ground with a red valve, closed with a red cap')
    save('furniture/pipe-open.svg', 220, 200, pipe(True), 'the same pipe open, water pouring out')
    for i, (w, h) in enumerate(((200, 70), (160, 60), (240, 80)), 1):
        save('furniture/puddle-%d.svg' % i, w, h, puddle(w, h, i * 3), 'water puddle %d' % i)
    save('furniture/hole.svg', 200, 100, hole(), 'hole in the ground with a brown earth rim')
    save('furniture/table-cafe.svg', 220, 170, table_cafe(), 'round café table with a white cloth')
    save('furniture/train-seat.svg', 160, 200, train_seat(), 'train seat: high navy back with mint cushion and white headrest')
    save('furniture/office-chair.svg', 120, 190, office_chair('blue'), 'blue office chair on wheels (computer room, news office)')
    save('furniture/bench-pew.svg', 320, 150, pew(), 'long wooden bench seen from the front (court room)')

if __name__ == '__main__':
    build()
