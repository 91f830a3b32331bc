from lib import *
from things import *
from places import tubeline, cup
import math

def clock(hands=True):
    o = [circ(80, 84, 70, None, st=False, fill=l('coral')), circ(80, 80, 70, 'coral', sw=4), circ(80, 80, 56, 'white', sw=3, line=l('coral'))]
    for i in range(12):
        a = math.radians(i * 30)
        r = 5 if i % 3 == 0 else 3
        o.append(circ(80 + 45 * math.sin(a), 80 - 45 * math.cos(a), r, 'ink' if i % 3 == 0 else 'stone', st=False))
    o += [circ(36, 18, 14, 'sun', sw=3), circ(124, 18, 14, 'sun', sw=3)]
    if hands:
        o += [stroke('M80,80 L80,46', f('ink'), 6), stroke('M80,80 L104,90', f('coral'), 6)]
        o.append(circ(80, 80, 7, 'sun', sw=2))
    return o

def hand_sprite(length, width, c):
    w = width + 8
    h = length * 2
    return w, h, [stroke('M%s,%s V%s' % (n(w / 2), n(h / 2 + 6), n(h / 2 - length + 4)), f(c), width), circ(w / 2, h / 2, width * 0.9, 'sun', sw=2)]

def frame_box(w, h, c, inner='cream', mat=12):
    return [rect(4, 8, w - 8, h - 8, None, rx=12, st=False, fill=l(c)), rect(4, 4, w - 8, h - 8, c, rx=12, sw=4),
            rect(4 + mat, 4 + mat, w - 8 - 2 * mat, h - 8 - 2 * mat, inner, rx=6, sw=3, line=l(c))]

def pic_landscape(x, y, w, h):
    return [rect(x, y, w, h, 'skylight', st=False), circ(x + w * 0.75, y + h * 0.3, h * 0.14, 'sun', sw=2),
            path('M%s,%s Q%s,%s %s,%s T%s,%s V%s H%s Z' % (n(x), n(y + h * 0.7), n(x + w * 0.25), n(y + h * 0.45), n(x + w * 0.5), n(y + h * 0.66), n(x + w), n(y + h * 0.6), n(y + h), n(x)), 'grass', sw=2)]

def radio():
    o = [stroke('M140,40 L172,6', l('stone'), 4), circ(172, 6, 4, 'stone', sw=2),
         path('M60,40 Q60,14 100,14 Q140,14 140,40', None, sw=10, line=l('wood')), path('M60,40 Q60,14 100,14 Q140,14 140,40', None, sw=5, line=f('wood')),
         rect(10, 38, 180, 106, 'coral', rx=22), rect(22, 50, 92, 82, 'cream', rx=40, sw=3, line=l('coral'))]
    for r in (30, 20, 10):
        o.append(circ(68, 91, r, None, sw=3, line=l('coral'), op=0.6))
    o += [rect(124, 54, 54, 24, 'sun', rx=6, sw=2.5)]
    for x in range(130, 176, 9):
        o.append(stroke('M%d,58 V74' % x, l('sun'), 2))
    o += [circ(138, 108, 12, 'white', sw=2.5, line=l('stone')), circ(166, 108, 12, 'white', sw=2.5, line=l('stone')),
          stroke('M138,108 L138,99', f('ink'), 3), stroke('M166,108 L172,101', f('ink'), 3)]
    return o

def speaker_tall():
    o = [rect(10, 8, 100, 206, 'ink', rx=16), rect(18, 16, 84, 190, None, rx=12, sw=3, line=f('stone'), op=0.6)]
    for cy, r in ((56, 24), (144, 38)):
        o += [circ(60, cy, r + 6, 'stone', sw=3), circ(60, cy, r, 'ink', sw=3, line=f('stone')), circ(60, cy, r * 0.4, 'stone', sw=2)]
    return o

def speaker_small(c='blue'):
    o = [rect(10, 8, 100, 116, c, rx=18), circ(60, 72, 36, 'ink', sw=3), circ(60, 72, 24, None, sw=3, line=f('stone')), circ(60, 72, 10, 'stone', sw=2),
         circ(60, 26, 7, 'ink', sw=2)]
    return o

def headphones():
    return [path('M26,96 Q20,22 80,20 Q140,22 134,96', None, sw=18, line=l('navy')),
            path('M26,96 Q20,22 80,20 Q140,22 134,96', None, sw=12, line=f('navy')),
            rect(8, 76, 38, 60, 'coral', rx=16), rect(114, 76, 38, 60, 'coral', rx=16),
            rect(16, 86, 12, 40, 'pink', rx=6, sw=2), rect(132, 86, 12, 40, 'pink', rx=6, sw=2)]

def piano():
    o = [rect(10, 10, 300, 170, 'ink', rx=16), rect(24, 24, 272, 40, 'navy', rx=8, sw=3),
         rect(40, 30, 70, 28, 'cream', rx=4, sw=2), stroke('M52,40 H98 M52,48 H90', f('stone'), 3),
         rect(6, 150, 308, 40, 'ink', rx=8), rect(16, 160, 288, 66, 'white', rx=6, sw=3, line=l('stone'))]
    for i in range(1, 14):
        x = 16 + i * 288 / 14.0
        o.append(stroke('M%s,164 V224' % n(x), f('silver'), 2.5))
    for i in range(14):
        if i % 7 in (2, 6):
            continue
        x = 16 + (i + 1) * 288 / 14.0
        o.append(rect(x - 7, 160, 14, 38, 'ink', rx=3, sw=2))
    o += [rect(20, 226, 22, 30, 'ink', rx=5), rect(278, 226, 22, 30, 'ink', rx=5)]
    return o

def drums():
    o = [stroke('M200,30 L200,150', l('stone'), 5), ell(200, 30, 40, 8, 'sun', sw=3),
         stroke('M44,60 L60,150', l('stone'), 5), ell(44, 60, 34, 7, 'sun', sw=3),
         ell(120, 128, 66, 62, 'coral', sw=4), ell(120, 128, 52, 50, 'white', sw=3, line=l('stone')), circ(120, 128, 14, 'sun', sw=2.5),
         rect(26, 104, 50, 34, 'blue', rx=6), ell(51, 104, 25, 7, 'white', sw=2.5, line=l('stone')),
         rect(168, 110, 52, 36, 'blue', rx=6), ell(194, 110, 26, 7, 'white', sw=2.5, line=l('stone')),
         stroke('M150,52 L182,86', l('woodlight'), 7), stroke('M150,52 L182,86', f('woodlight'), 4), circ(149, 51, 5, 'woodlight', sw=2),
         stroke('M92,48 L64,84', l('woodlight'), 7), stroke('M92,48 L64,84', f('woodlight'), 4), circ(93, 47, 5, 'woodlight', sw=2)]
    return o

def guitar():
    o = [rect(50, 14, 20, 26, 'brown', rx=5), circ(46, 22, 4, 'silver', sw=1.5), circ(74, 22, 4, 'silver', sw=1.5), circ(46, 34, 4, 'silver', sw=1.5), circ(74, 34, 4, 'silver', sw=1.5),
         rect(53, 36, 14, 130, 'brown', rx=3),
         path('M60,140 C24,140 26,180 38,196 C12,212 14,290 60,290 C106,290 108,212 82,196 C94,180 96,140 60,140 Z', 'orange'),
         circ(60, 206, 16, 'brown', sw=3), rect(44, 244, 32, 10, 'brown', rx=3, sw=2)]
    for x in (56, 60, 64):
        o.append(stroke('M%d,40 V248' % x, f('silver'), 1.5))
    return o

def saxophone():
    o = [path('M76,20 Q70,40 72,60 L78,196 Q80,236 54,238 Q30,238 30,214 L30,200', None, sw=26, line=l('sun')),
         path('M76,20 Q70,40 72,60 L78,196 Q80,236 54,238 Q30,238 30,214 L30,200', None, sw=20, line=f('sun')),
         path('M14,200 Q12,170 30,166 Q50,170 48,200 Z', 'sun'), ell(31, 172, 17, 6, 'orange', sw=2.5),
         path('M70,22 L92,6 L100,14 L80,28 Z', 'ink', sw=2.5)]
    for y in range(80, 200, 24):
        o.append(circ(75 + (y - 80) * 0.03, y, 6, 'white', sw=2, line=l('sun')))
    return o

def horn():
    o = [circ(90, 96, 60, None, sw=18, line=l('sun')), circ(90, 96, 60, None, sw=12, line=f('sun')),
         circ(90, 96, 34, None, sw=14, line=l('sun')), circ(90, 96, 34, None, sw=8, line=f('sun')),
         path('M130,130 Q160,150 170,170 L196,150 Q176,140 150,110 Z', 'sun'), ell(184, 160, 14, 22, 'orange', sw=3),
         stroke('M40,60 L16,30', l('stone'), 6), circ(14, 28, 6, 'stone', sw=2),
         circ(100, 40, 6, 'white', sw=2, line=l('sun')), circ(114, 44, 6, 'white', sw=2, line=l('sun')), circ(86, 38, 6, 'white', sw=2, line=l('sun'))]
    return o

def curtains(state):
    o = [rect(4, 10, 312, 14, 'wood', rx=7), circ(8, 17, 10, 'sun', sw=3), circ(312, 17, 10, 'sun', sw=3)]
    if state == 'open':
        ws = 58
    elif state == 'half':
        ws = 104
    else:
        ws = 156
    for side in (0, 1):
        if side == 0:
            x0, x1 = 10, 10 + ws
        else:
            x0, x1 = 310 - ws, 310
        bulge = 14 if state != 'closed' else 6
        if side == 0:
            d = 'M%d,22 H%d Q%d,160 %d,292 H%d Z' % (x0, x1, x1 - bulge, x1 - bulge * 2, x0)
        else:
            d = 'M%d,22 H%d V292 H%d Q%d,160 %d,22 Z' % (x0, x1, x0 + bulge * 2, x0 + bulge, x0)
        o.append(path(d, 'coral'))
        k = max(2, ws // 26)
        for i in range(1, k):
            x = x0 + (x1 - x0) * i / float(k)
            o.append(stroke('M%s,30 Q%s,160 %s,286' % (n(x), n(x - (bulge if side == 0 else -bulge) * 0.6), n(x - (bulge if side == 0 else -bulge) * 1.2)), l('coral'), 3, op=0.7))
        if state == 'open':
            tx = x1 - 20 if side == 0 else x0 + 20
            o.append(rect(tx - 16, 150, 32, 14, 'sun', rx=6, sw=2))
        for i in range(k + 1):
            o.append(circ(x0 + 8 + (x1 - x0 - 16) * i / float(k), 22, 5, 'sun', sw=2))
    return o

def picture(kind):
    o = frame_box(200, 160, 'wood', 'skylight')
    if kind == 1:
        o += [path('M20,112 Q60,70 100,104 T180,96 V140 H20 Z', 'grass', sw=2.5), circ(140, 56, 18, 'sun', sw=2.5)]
    elif kind == 2:
        for i, c in enumerate(['coral', 'orange', 'sun', 'grass', 'blue', 'purple']):
            r = 70 - i * 9
            o.append(path('M%d,132 A%d,%d 0 0,1 %d,132' % (100 - r, r, r, 100 + r), None, sw=8, line=f(c)))
        o += cloud(44, 126, 0.3) + cloud(156, 126, 0.3)
    else:
        o[2] = rect(16, 16, 168, 128, 'navy', rx=6, sw=3, line=l('wood'))
        o.append(path('M120,36 a26,26 0 1,0 20,44 a20,20 0 1,1 -20,-44 Z', 'sun', sw=2.5))
        for (x, y, r) in ((44, 50, 9), (70, 100, 7), (150, 112, 8), (38, 116, 6)):
            o.append(rstar(x, y, r, 'sun', sw=1.5))
    return o

def dustbin():
    return [path('M20,30 H110 L100,160 Q99,166 92,166 H38 Q31,166 30,160 Z', 'mint'),
            stroke('M48,46 L52,150 M65,46 V150 M82,46 L78,150', l('mint'), 4)]

def dustbin_lid():
    return [rect(6, 18, 118, 18, 'mint', rx=8), rect(50, 4, 30, 16, 'mint', rx=7)]

def toy_train():
    o = [stroke('M6,138 H294', l('stone'), 4)]
    o += [rect(14, 70, 110, 56, 'blue', rx=10), rect(26, 58, 86, 16, 'navy', rx=6), circ(48, 98, 8, 'sun', sw=2), circ(90, 98, 8, 'sun', sw=2)]
    o.append(stroke('M122,112 H150', l('stone'), 5))
    o += [rect(150, 70, 90, 56, 'coral', rx=8), rect(220, 36, 64, 90, 'coral', rx=8), rect(230, 46, 44, 34, 'skylight', rx=5, sw=2.5),
          rect(168, 30, 26, 42, 'ink', rx=5), rect(162, 24, 38, 12, 'ink', rx=5), rect(214, 28, 76, 12, 'navy', rx=5),
          path('M284,100 L298,126 H284 Z', 'sun', sw=2.5)]
    for x in (40, 98, 172, 214, 262):
        o += [circ(x, 128, 14, 'ink'), circ(x, 128, 5, 'silver', sw=1.5)]
    o += [circ(178, 16, 8, 'white', sw=2, line=l('stone')), circ(160, 8, 6, 'white', sw=2, line=l('stone'))]
    return o

def tap():
    return [rect(4, 30, 30, 60, 'silver', rx=8), rect(28, 46, 84, 26, 'silver', rx=12), path('M96,60 H124 Q134,60 134,72 V96 H112 V78 H96 Z', 'silver'),
            rect(60, 26, 12, 24, 'stone', rx=4, sw=2), rect(42, 18, 48, 14, 'coral', rx=7), rect(108, 94, 30, 10, 'stone', rx=4, sw=2)]

def water_stream():
    return tubeline('M20,4 Q22,60 20,120', 'sky', 16) + [circ(12, 136, 6, 'sky', sw=2), circ(28, 144, 5, 'sky', sw=2), circ(20, 152, 4, 'sky', sw=2)]

def lamp(on):
    o = []
    if on:
        o.append(path('M40,60 L-0,220 H140 L100,60 Z', None, st=False, fill=f('sun'), op=0.15))
    o += [ell(70, 196, 44, 10, 'wood'), rect(64, 90, 12, 104, 'wood', rx=5),
          path('M34,98 L46,30 H94 L106,98 Z', 'sun' if on else 'cream')]
    if on:
        o.append(ell(70, 100, 24, 7, None, st=False, fill='#FFFFFF', op=0.9))
        for a in (-150, -30, -90):
            r = math.radians(a)
            o.append(stroke('M%s,%s L%s,%s' % (n(70 + 50 * math.cos(r)), n(60 + 46 * math.sin(r)), n(70 + 64 * math.cos(r)), n(60 + 60 * math.sin(r))), f('sun'), 5))
    return o

def switch(on):
    o = [rect(8, 8, 64, 94, 'white', rx=14, line=l('stone')), rect(24, 22, 32, 66, 'silver', rx=10, sw=2.5)]
    if on:
        o += [rect(26, 24, 28, 32, 'sun', rx=8, sw=2.5), circ(40, 98 - 4, 0.1, None, st=False, fill='none')]
    else:
        o += [rect(26, 54, 28, 32, 'stone', rx=8, sw=2.5)]
    return o

def dark_overlay():
    return [rect(0, 0, 1280, 720, None, st=False, fill=f('navy'), op=0.55)]

def volcano():
    return [ell(110, 186, 100, 12, 'woodlight'),
            path('M14,186 L80,50 Q110,40 140,50 L206,186 Z', 'wood'),
            path('M80,50 Q110,40 140,50 L148,66 Q130,76 124,64 Q112,84 100,66 Q88,78 72,66 Z', 'coral', sw=3),
            path('M60,100 Q80,110 90,96 M130,110 Q150,120 160,104', None, sw=3, line=l('wood')),
            circ(60, 150, 8, 'grass', sw=2), circ(160, 160, 10, 'grass', sw=2)]

def volcano_lava():
    o = [path('M60,118 Q50,60 30,40 Q60,50 70,20 Q84,50 100,14 Q112,44 130,30 Q118,70 100,118 Z', 'orange')]
    o += [path('M70,118 Q66,80 56,62 Q76,70 84,44 Q94,72 108,56 Q98,86 92,118 Z', 'sun', sw=2)]
    for (x, y, r) in ((24, 22, 8), (120, 10, 7), (74, 4, 5)):
        o.append(circ(x, y, r, 'coral', sw=2))
    return o

def spider():
    o = [stroke('M60,0 V96', l('stone'), 2)]
    for s in (-1, 1):
        for i, (dy, ang) in enumerate(((-12, -30), (-4, -8), (4, 12), (12, 34))):
            x0 = 60 + s * 18
            y0 = 128 + dy
            x1 = 60 + s * 46
            y1 = y0 - 18 + i * 10
            x2 = 60 + s * 56
            y2 = y0 + 14 + i * 6
            o.append(stroke('M%d,%d L%d,%d L%d,%d' % (x0, y0, x1, y1, x2, y2), f('ink'), 5))
    o += [ell(60, 136, 26, 24, 'purple'), circ(60, 106, 17, 'purple'),
          circ(53, 104, 6, 'white', sw=1.5), circ(67, 104, 6, 'white', sw=1.5), circ(54, 105, 3, 'ink', st=False), circ(68, 105, 3, 'ink', st=False),
          stroke('M54,114 q6,5 12,0', f('ink'), 2.5), ell(60, 140, 10, 8, 'pink', sw=2)]
    return o

def printer():
    return [rect(40, 6, 140, 40, 'white', rx=6, line=l('stone')), stroke('M56,20 H164 M56,32 H140', f('silver'), 4),
            rect(10, 40, 200, 90, 'stone', rx=18), rect(24, 52, 172, 14, 'ink', rx=5),
            circ(176, 96, 8, 'mint', sw=2.5), circ(152, 96, 8, 'coral', sw=2.5),
            rect(30, 120, 160, 40, 'silver', rx=10)]

def printer_paper():
    return [rect(8, 6, 124, 108, 'white', rx=4, line=l('stone')), circ(40, 36, 14, 'sun', sw=2),
            path('M20,82 Q50,54 70,74 Q90,60 120,80 V96 H20 Z', 'grass', sw=2),
            stroke('M66,30 H116 M66,44 H104', f('silver'), 4)]

def aircon():
    o = [rect(8, 8, 284, 90, 'white', rx=22, line=l('stone')), rect(24, 68, 252, 16, 'silver', rx=8, sw=2.5)]
    for y in (72, 78):
        o.append(stroke('M34,%d H266' % y, l('stone'), 2))
    o += [circ(256, 32, 6, 'mint', sw=2), rect(30, 26, 60, 10, 'silver', rx=5, st=False)]
    return o

def aircon_air():
    o = []
    for i, x in enumerate((40, 110, 180, 250)):
        o.append(stroke('M%d,6 q-14,18 0,36 q14,18 0,36' % x, f('sky'), 6, op=0.9))
    return o

def trophy():
    return [rect(30, 150, 80, 22, 'wood', rx=6), rect(44, 132, 52, 20, 'wood', rx=5),
            rect(62, 104, 16, 30, 'sun', rx=4, sw=2.5),
            path('M30,40 Q14,40 14,60 Q16,84 44,90', None, sw=10, line=l('sun')), path('M30,40 Q14,40 14,60 Q16,84 44,90', None, sw=5, line=f('sun')),
            path('M110,40 Q126,40 126,60 Q124,84 96,90', None, sw=10, line=l('sun')), path('M110,40 Q126,40 126,60 Q124,84 96,90', None, sw=5, line=f('sun')),
            path('M26,24 H114 Q114,104 70,108 Q26,104 26,24 Z', 'sun', sw=3),
            rstar(70, 58, 20, 'white', sw=2, line=l('sun')), ell(44, 44, 7, 14, None, st=False, fill='#FFFFFF', op=0.4)]

def ticket_box():
    return [path('M14,64 L100,14 L186,64 Z', 'coral'), rect(24, 60, 152, 130, 'sun', rx=10),
            rect(44, 78, 112, 60, 'skylight', rx=30, sw=3, line=l('sun')), rect(60, 150, 80, 14, 'ink', rx=6),
            rstar(100, 40, 12, 'sun', sw=2)]

def ticket():
    return [path('M8,10 H102 V22 Q94,30 102,38 V50 H8 V38 Q16,30 8,22 Z', 'pink', sw=3),
            stroke('M32,14 V46', f('white'), 2.5), rstar(66, 30, 11, 'sun', sw=2)]

def popcorn_machine(state):
    o = [rect(30, 250, 160, 40, 'coral', rx=8), rect(44, 280, 16, 16, 'ink', rx=3), rect(160, 280, 16, 16, 'ink', rx=3),
         rect(20, 60, 180, 196, 'skylight', rx=12, sw=4, line=l('coral'), op=0.95),
         rect(16, 36, 188, 30, 'coral', rx=10), path('M40,36 Q110,0 180,36 Z', 'coral', sw=3), circ(110, 14, 9, 'sun', sw=2.5)]
    for x in (28, 188):
        o.append(rect(x - 8, 60, 16, 196, 'coral', rx=6, sw=3))
    o.append(rect(36, 208, 148, 44, 'sun', rx=6, sw=3, op=0.95))
    for (x, y) in ((52, 206), (74, 200), (98, 204), (122, 198), (146, 204), (168, 206), (64, 190), (110, 188), (156, 192)):
        o += [circ(x, y, 9, 'white', sw=2, line=l('sun'))]
    # kettle
    o += [stroke('M110,66 V84', l('stone'), 5), path('M76,86 H144 Q144,126 110,126 Q76,126 76,86 Z', 'stone')]
    if state == 'closed':
        o.append(path('M72,86 Q110,70 148,86 Z', 'stone', sw=3))
    else:
        o.append(g([path('M72,86 Q110,70 148,86 Z', 'stone', sw=3)], 'rotate(-30 72 86)'))
        for (x, y) in ((120, 60), (140, 72), (100, 56)):
            o.append(circ(x, y, 7, 'white', sw=2, line=l('sun')))
    return o

def popcorn_pop():
    o = []
    for (x, y, r) in ((30, 60, 14), (60, 30, 16), (92, 50, 14), (120, 26, 12), (134, 66, 14), (80, 82, 12), (46, 96, 10), (116, 100, 10), (16, 28, 8), (150, 40, 8)):
        o.append(circ(x, y, r, 'white', sw=2.5, line=l('sun')))
        o.append(circ(x - r * 0.3, y - r * 0.3, r * 0.35, 'cream', st=False))
    return o

def popcorn_cup(c):
    o = []
    for (x, y) in ((16, 26), (30, 16), (44, 24), (24, 34), (38, 32), (48, 12), (12, 14)):
        o.append(circ(x + 1, y + 4, 9, 'white', sw=2, line=l('sun')))
    o.append(path('M6,34 H60 L52,96 Q51,100 46,100 H20 Q15,100 14,96 Z', 'white', sw=3, line=l(c)))
    for x in (17, 33, 49):
        o.append(path('M%d,36 h8 l-2,62 h-6 Z' % (x - 4 if x != 49 else x - 4), None, st=False, fill=f(c)))
    o.append(path('M6,34 H60 L52,96 Q51,100 46,100 H20 Q15,100 14,96 Z', None, sw=3, line=l(c)))
    return o

def choice_marker(kind):
    o = [circ(50, 53, 42, None, st=False, fill=l('sky')), circ(50, 50, 42, 'white', sw=4, line=l('sky'))]
    if kind == 'tick':
        o += [stroke('M30,52 L44,66 L72,34', l('grass'), 16), stroke('M30,52 L44,66 L72,34', f('grass'), 10)]
    elif kind == 'cross':
        o += [stroke('M34,34 L66,66 M66,34 L34,66', l('coral'), 16), stroke('M34,34 L66,66 M66,34 L34,66', f('coral'), 10)]
    elif kind == 'zero':
        o += [ell(50, 50, 20, 24, None, sw=16, line=l('blue')), ell(50, 50, 20, 24, None, sw=10, line=f('blue'))]
    return o

def plant_button():
    o = plant_pot(60, 130, 1.0, 'orange', 'grass')
    o.append(circ(60, 40, 12, 'pink', sw=2.5))
    o.append(circ(60, 40, 5, 'sun', sw=2))
    return o

def robot(cx, cy, s, body, face, old=False):
    o = [stroke('M%s,%s V%s' % (n(cx), n(cy - 46 * s), n(cy - 60 * s)), l('stone'), 4), circ(cx, cy - 62 * s, 6 * s, 'coral' if not old else 'stone', sw=2),
         rect(cx - 30 * s, cy - 48 * s, 60 * s, 44 * s, body, rx=10 * s), rect(cx - 22 * s, cy - 40 * s, 44 * s, 26 * s, face, rx=6 * s, sw=2),
         circ(cx - 10 * s, cy - 28 * s, 5 * s, 'ink', st=False), circ(cx + 10 * s, cy - 28 * s, 5 * s, 'ink', st=False),
         rect(cx - 36 * s, cy, 72 * s, 50 * s, body, rx=10 * s), rect(cx - 14 * s, cy + 10 * s, 28 * s, 16 * s, face, rx=4 * s, sw=2),
         rect(cx - 50 * s, cy + 6 * s, 14 * s, 36 * s, body, rx=6 * s), rect(cx + 36 * s, cy + 6 * s, 14 * s, 36 * s, body, rx=6 * s)]
    if old:
        o.append(stroke('M%s,%s l%s,%s l%s,%s' % (n(cx + 4 * s), n(cy + 4 * s), n(6 * s), n(12 * s), n(-8 * s), n(10 * s)), l('stone'), 2.5))
        o.append(stroke('M%s,%s q%s,%s %s,0' % (n(cx - 8 * s), n(cy - 18 * s), n(8 * s), n(-5 * s), n(16 * s)), f('ink'), 2))
    else:
        o.append(stroke('M%s,%s q%s,%s %s,0' % (n(cx - 8 * s), n(cy - 20 * s), n(8 * s), n(6 * s), n(16 * s)), f('ink'), 2.5))
        o.append(circ(cx, cy + 18 * s, 4 * s, 'coral', sw=1.5))
    return o

def doll(cx, cy, s, dress, hair, old=False):
    o = [ell(cx - 26 * s, cy - 30 * s, 10 * s, 12 * s, hair), ell(cx + 26 * s, cy - 30 * s, 10 * s, 12 * s, hair),
         path('M%s,%s L%s,%s Q%s,%s %s,%s Z' % (n(cx - 14 * s), n(cy - 10 * s), n(cx - 34 * s), n(cy + 48 * s), n(cx), n(cy + 56 * s), n(cx + 34 * s), n(cy + 48 * s)), dress),
         path('M%s,%s L%s,%s L%s,%s Z' % (n(cx - 14 * s), n(cy - 10 * s), n(cx + 14 * s), n(cy - 10 * s), n(cx + 34 * s), n(cy + 48 * s)), dress),
         circ(cx, cy - 30 * s, 22 * s, 'skin1' if not old else 'cream'),
         path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx - 23 * s), n(cy - 30 * s), n(cx), n(cy - 70 * s), n(cx + 23 * s), n(cy - 30 * s), n(cx), n(cy - 44 * s), n(cx - 23 * s), n(cy - 30 * s)), hair),
         circ(cx - 8 * s, cy - 28 * s, 3 * s, 'ink', st=False), circ(cx + 8 * s, cy - 28 * s, 3 * s, 'ink', st=False)]
    if old:
        o.append(stroke('M%s,%s q%s,%s %s,0' % (n(cx - 6 * s), n(cy - 16 * s), n(6 * s), n(-4 * s), n(12 * s)), f('ink'), 2))
        o.append(rect(cx + 6 * s, cy + 20 * s, 14 * s, 12 * s, 'stone', rx=2, sw=2))
    else:
        o.append(stroke('M%s,%s q%s,%s %s,0' % (n(cx - 6 * s), n(cy - 18 * s), n(6 * s), n(5 * s), n(12 * s)), f('ink'), 2.5))
        o += cheeks_small(cx, cy - 20 * s, s)
    return o

def cheeks_small(cx, cy, s):
    return [ell(cx - 14 * s, cy, 4 * s, 3 * s, None, st=False, fill=f('pink'), op=0.8), ell(cx + 14 * s, cy, 4 * s, 3 * s, None, st=False, fill=f('pink'), op=0.8)]

def toy(kind, old):
    if kind == 'teddy':
        return teddy(60, 74, 0.62, 'stone' if old else 'wood', 'silver' if old else 'woodlight', None if old else 'coral', patch=old)
    if kind == 'car':
        return car(60, 90, 0.85, 'stone' if old else 'coral', 'silver' if old else 'skylight')
    if kind == 'ball':
        if old:
            return [g(ball(0, 0, 44, ('stone', 'silver', 'woodlight')), 'translate(60,72) scale(1.08,0.82)'),
                    rect(70, 40, 18, 14, 'cream', rx=2, sw=2, line=l('stone')), stroke('M72,42 l14,10 M86,42 l-14,10', l('stone'), 2)]
        return ball(60, 64, 44)
    if kind == 'robot':
        return robot(60, 60, 0.9, 'stone' if old else 'blue', 'silver' if old else 'sun', old)
    if kind == 'doll':
        return doll(60, 60, 0.95, 'stone' if old else 'pink', 'hbrown' if old else 'hblond', old)

def gavel():
    return [ell(62, 106, 50, 10, 'brown'), ell(62, 102, 44, 8, 'wood', sw=3),
            g([rect(-6, 12, 12, 58, 'wood', rx=5), rect(-38, -17, 76, 34, 'brown', rx=9), rect(-46, -21, 14, 42, 'woodlight', rx=5), rect(32, -21, 14, 42, 'woodlight', rx=5)],
              'translate(72,46) rotate(-30)')]

def court_bench():
    o = [rect(10, 30, 540, 200, 'wood', rx=14), rect(0, 14, 560, 30, 'brown', rx=10)]
    for x in (40, 200, 360):
        o.append(rect(x, 62, 140, 146, 'woodlight', rx=10, sw=3))
    o += [circ(280, 135, 38, 'sun', sw=3), circ(280, 135, 28, 'cream', sw=2, line=l('sun'))]
    o += [stroke('M280,116 V152 M262,122 H298', l('wood'), 4), path('M256,126 q6,12 12,0 Z', 'sun', sw=2), path('M292,126 q6,12 12,0 Z', 'sun', sw=2)]
    return o

def microphone():
    return [ell(40, 150, 30, 7, 'stone'), rect(36, 60, 8, 90, 'stone', rx=3, sw=2), rect(24, 56, 32, 12, 'ink', rx=4, sw=2),
            rect(22, 6, 36, 56, 'ink', rx=18), stroke('M28,20 H52 M26,32 H54 M28,44 H52', f('stone'), 2.5), ell(33, 20, 4, 8, None, st=False, fill='#FFFFFF', op=0.35)]

def news_desk():
    return [path('M10,40 Q10,20 40,20 H560 Q590,20 590,40 V190 H10 Z', 'blue'), rect(0, 12, 600, 30, 'sky', rx=12),
            path('M40,70 H560 V150 H40 Z', 'navy', sw=3), circ(300, 110, 30, 'sun', sw=3),
            path('M276,110 Q300,84 324,110 Q300,136 276,110 Z', None, sw=3, line=l('sun')), stroke('M300,80 V140', l('sun'), 3),
            rect(60, 96, 150, 10, 'sky', rx=5, st=False, op=0.8), rect(60, 116, 110, 10, 'sky', rx=5, st=False, op=0.8),
            rect(390, 96, 150, 10, 'sky', rx=5, st=False, op=0.8), rect(430, 116, 110, 10, 'sky', rx=5, st=False, op=0.8)]

def camera():
    return [stroke('M110,150 L50,236 M110,150 L170,236 M110,150 V236', l('ink'), 10), stroke('M110,150 L50,236 M110,150 L170,236 M110,150 V236', f('ink'), 5),
            rect(86, 132, 48, 24, 'stone', rx=6),
            rect(30, 50, 140, 86, 'ink', rx=14), rect(170, 66, 40, 54, 'stone', rx=8), ell(206, 93, 12, 26, 'blue', sw=3),
            circ(60, 36, 24, 'ink', sw=3, line=f('stone')), circ(120, 36, 24, 'ink', sw=3, line=f('stone')), circ(60, 36, 8, 'stone', st=False), circ(120, 36, 8, 'stone', st=False),
            circ(150, 70, 7, 'coral', sw=2), rect(44, 100, 60, 20, 'navy', rx=5, sw=2)]

def build():
    save('props/clock.svg', 160, 170, clock(True), 'wall clock: red rim, white face with twelve dots, two hands')
    save('props/clock-face.svg', 160, 170, clock(False), 'the clock without hands (for turning hands); centre at (80,80)')
    w, h, o = hand_sprite(36, 6, 'ink'); save('props/clock-hand-long.svg', w, h, o, 'long clock hand; pivot at the canvas centre, points up')
    w, h, o = hand_sprite(26, 6, 'coral'); save('props/clock-hand-short.svg', w, h, o, 'short clock hand; pivot at the canvas centre, points up')
    o = frame_box(180, 140, 'wood', 'skylight') + pic_landscape(20, 20, 140, 100)
    save('props/frame-1.svg', 180, 140, o, 'picture frame: hills and sun')
    o = frame_box(140, 180, 'sun', 'cream') + flower_big(70, 80)
    save('props/frame-2.svg', 140, 180, o, 'picture frame: a flower in a yellow frame')
    o = frame_box(200, 150, 'blue', 'skylight') + boat_pic()
    save('props/frame-3.svg', 200, 150, o, 'picture frame: a sail boat on the sea')
    o = [circ(75, 79, 68, None, st=False, fill=l('pink')), circ(75, 75, 68, 'pink', sw=4), circ(75, 75, 54, 'white', sw=3, line=l('pink')), path(heart_d(75, 64, 26), 'coral', sw=3)]
    save('props/frame-4.svg', 150, 150, o, 'round picture frame with a heart')
    o = frame_box(240, 300, 'woodlight', 'skylight', mat=16) + [path('M20,240 Q120,200 220,236 V280 H20 Z', 'grass', st=False, op=0.8)]
    save('props/frame-5.svg', 240, 300, o, 'big empty portrait frame with a soft sky and grass backdrop: a family member can be put in it')
    o = frame_box(180, 140, 'purple', 'cream') + notes_pic()
    save('props/frame-6.svg', 180, 140, o, 'picture frame with music notes')
    save('props/radio.svg', 200, 150, radio(), 'red retro radio with handle, antenna, round speaker, dial and two knobs')
    save('props/speaker-1.svg', 120, 220, speaker_tall(), 'tall dark music speaker with two cones')
    save('props/speaker-2.svg', 120, 130, speaker_small('blue'), 'small blue music speaker')
    save('props/headphones.svg', 160, 150, headphones(), 'navy headphones with red ear cups')
    save('props/piano.svg', 320, 260, piano(), 'upright dark piano with white and black keys and a music sheet (grey lines only)')
    save('props/drums.svg', 240, 200, drums(), 'drum kit: red bass drum, two blue drums, two cymbals, sticks')
    save('props/guitar.svg', 120, 300, guitar(), 'orange acoustic guitar, upright')
    save('props/saxophone.svg', 120, 250, saxophone(), 'golden saxophone')
    save('props/french-horn.svg', 210, 190, horn(), 'golden French horn: coiled tube with a wide bell')
    for st in ('open', 'half', 'closed'):
        save('props/curtains-%s.svg' % st, 320, 300, curtains(st), 'red curtains on a wooden rod, %s; the middle is see-through, hung over a window' % st)
    for i in (1, 2, 3):
        save('props/picture-%d.svg' % i, 200, 160, picture(i), 'wall picture %d: %s' % (i, ['', 'hills and sun', 'rainbow and clouds', 'moon and stars at night'][i]))
    save('props/dustbin.svg', 130, 170, dustbin(), 'mint dustbin without its lid')
    save('props/dustbin-lid.svg', 130, 40, dustbin_lid(), 'lid of the dustbin (sits on its top, can flip open)')
    save('props/toy-train.svg', 300, 150, toy_train(), 'toy train: red engine with a chimney and a blue wagon on a rail')
    save('props/water-tap.svg', 140, 110, tap(), 'silver water tap from the wall with a red handle; the spout opening is at (122,104)')
    save('props/water-stream.svg', 40, 160, water_stream(), 'water running from the tap, top at the spout')
    save('props/lamp-on.svg', 140, 210, lamp(True), 'table lamp, switched on: yellow shade with a glow')
    save('props/lamp-off.svg', 140, 210, lamp(False), 'table lamp, switched off: cream shade')
    save('props/switch-on.svg', 80, 110, switch(True), 'light switch, on: yellow key up')
    save('props/switch-off.svg', 80, 110, switch(False), 'light switch, off: grey key down')
    save('props/dark-overlay.svg', 1280, 720, dark_overlay(), 'see-through navy veil over the whole room when the light is off')
    save('props/volcano.svg', 220, 200, volcano(), 'toy volcano: brown cone with red lava top')
    save('props/volcano-lava.svg', 160, 120, volcano_lava(), 'lava burst out of the volcano top (bottom centre sits on the crater)')
    save('props/spider.svg', 120, 180, spider(), 'friendly purple toy spider hanging on a thread')
    save('props/printer.svg', 220, 170, printer(), 'grey printer with a paper on top')
    save('props/printer-paper.svg', 140, 120, printer_paper(), 'printed paper: a sun and hills picture with grey lines')
    save('props/air-conditioner.svg', 300, 110, aircon(), 'white wall air conditioner')
    save('props/air-conditioner-air.svg', 300, 90, aircon_air(), 'wavy pale blue lines of cool air below the air conditioner')
    save('props/trophy.svg', 140, 180, trophy(), 'golden cup trophy with a star on a wooden base')
    save('props/ticket-box.svg', 200, 200, ticket_box(), 'yellow ticket booth with a red roof and a window')
    save('props/ticket.svg', 110, 60, ticket(), 'pink ticket with a star')
    save('props/popcorn-machine-closed.svg', 220, 300, popcorn_machine('closed'), 'red popcorn machine, kettle lid closed (popping)')
    save('props/popcorn-machine-open.svg', 220, 300, popcorn_machine('open'), 'red popcorn machine, kettle lid open (ready)')
    save('props/popcorn-pop.svg', 160, 120, popcorn_pop(), 'cloud of popping popcorn shown above the kettle while it pops')
    for i, c in enumerate(['coral', 'blue', 'sun', 'mint', 'purple', 'pink', 'orange'], 1):
        save('props/popcorn-cup-%d.svg' % i, 66, 104, popcorn_cup(c), 'popcorn portion %d: striped cup full of popcorn' % i)
    for k in ('empty', 'tick', 'cross', 'zero'):
        save('props/marker-%s.svg' % k, 100, 100, choice_marker(k), 'choice marker, %s: white round badge%s' % (k, {'empty': '', 'tick': ' with a green tick', 'cross': ' with a red cross', 'zero': ' with a blue ring'}[k]))
    save('props/plant-button.svg', 120, 140, plant_button(), 'plant pot button: orange pot with leaves and a pink flower')
    for kind in ('teddy', 'car', 'ball', 'robot', 'doll'):
        save('props/toy-old-%s.svg' % kind, 120, 120, toy(kind, True), 'old %s: grey, worn, patched' % kind)
        save('props/toy-new-%s.svg' % kind, 120, 120, toy(kind, False), 'new %s: bright and shiny' % kind)
    save('props/gavel.svg', 160, 120, gavel(), 'judge gavel resting on its round block')
    save('props/court-bench.svg', 560, 240, court_bench(), 'judge bench front (wood panels and a round emblem with balance scales); stands on the court dais in front of the judge seat')
    save('props/microphone.svg', 80, 160, microphone(), 'desk microphone on a stand')
    save('props/news-desk.svg', 600, 200, news_desk(), 'blue news desk with a globe emblem; drawn in front of a seated presenter')
    save('props/camera.svg', 220, 240, camera(), 'TV camera on a tripod, lens to the right')

def flower_big(cx, cy):
    o = [stroke('M%d,%d V%d' % (cx, cy, cy + 70), l('grass'), 6), stroke('M%d,%d V%d' % (cx, cy, cy + 70), f('grass'), 3),
         path('M%d,%d q-24,-16 -34,4 q18,10 34,-4 Z' % (cx, cy + 46), 'grass', sw=2)]
    for i in range(6):
        a = math.radians(i * 60)
        o.append(circ(cx + 16 * math.cos(a), cy + 16 * math.sin(a), 12, 'coral', sw=2))
    o.append(circ(cx, cy, 11, 'sun', sw=2))
    return o

def boat_pic():
    return [path('M16,100 Q50,90 100,100 T184,98 V134 H16 Z', 'blue', st=False),
            path('M60,96 H140 L126,114 H74 Z', 'coral', sw=2.5), stroke('M100,96 V34', l('wood'), 4),
            path('M104,38 L136,88 H104 Z', 'white', sw=2.5, line=l('stone')), path('M96,46 L70,88 H96 Z', 'sun', sw=2.5), circ(40, 40, 12, 'sun', sw=2)]

def notes_pic():
    o = []
    for (x, y, c) in ((56, 84, 'purple'), (96, 72, 'coral'), (132, 88, 'blue')):
        o += [ell(x, y, 11, 8, c, sw=2), stroke('M%d,%d V%d' % (x + 9, y - 2, y - 44), l(c), 4)]
    o.append(stroke('M65,40 L105,28 M105,28 V34', l('purple'), 5))
    return o

if __name__ == '__main__':
    build()
