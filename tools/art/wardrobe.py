from lib import *
from chars import tube, eyes, cheeks
from ui import badge
import math

SK = 'skin2'
HX, HY, HR = 110, 115, 56
ARM_ST = 'M68,196 Q50,246 50,290'
ARM_ST_R = 'M152,196 Q170,246 170,290'
ARM_SI = 'M68,196 Q44,240 48,284'
ARM_SI_R = 'M152,196 Q176,240 172,284'

def hair_back():
    return []

def hair_front():
    cx, cy, r = HX, HY, HR
    d = ('M%s,%s C%s,%s %s,%s %s,%s ' % (n(cx - r - 3), n(cy + 8), n(cx - r - 6), n(cy - r * 1.42), n(cx + r + 6), n(cy - r * 1.42), n(cx + r + 3), n(cy + 8)) +
         'Q%s,%s %s,%s ' % (n(cx + r - 6), n(cy - r * 0.32), n(cx + r * 0.3), n(cy - r * 0.52)) +
         'Q%s,%s %s,%s ' % (n(cx - r * 0.2), n(cy - r * 0.26), n(cx - r * 0.42), n(cy - r * 0.4)) +
         'Q%s,%s %s,%s Z' % (n(cx - r + 4), n(cy - r * 0.3), n(cx - r - 3), n(cy + 8)))
    return [path(d, 'hbrown')]

def head():
    return [circ(HX - HR, HY + 8, 13, SK), circ(HX + HR, HY + 8, 13, SK), circ(HX, HY, HR, SK),
            stroke('M106,132 q4,5 8,0', l(SK), 2.5)] + hair_front()

def body(sitting):
    o = []
    if not sitting:
        o.append(path('M64,290 H156 V384 Q156,390 150,390 H118 Q114,390 114,384 V318 H106 V384 Q106,390 102,390 H70 Q64,390 64,384 Z', 'navy'))
        o += [ell(86, 398, 26, 13, 'ink'), ell(134, 398, 26, 13, 'ink')]
        arms = (ARM_ST, ARM_ST_R); hands = ((50, 294), (170, 294))
        hem = 300
    else:
        o += [rect(70, 306, 32, 34, 'navy', rx=10), rect(118, 306, 32, 34, 'navy', rx=10)]
        o += [ell(84, 344, 24, 12, 'ink'), ell(136, 344, 24, 12, 'ink')]
        o.append(rect(60, 270, 100, 46, 'navy', rx=18))
        arms = (ARM_SI, ARM_SI_R); hands = ((48, 290), (172, 290))
        hem = 284
    o += tube(arms[0], SK, 20) + tube(arms[1], SK, 20)
    o += [circ(hands[0][0], hands[0][1], 13, SK), circ(hands[1][0], hands[1][1], 13, SK)]
    o.append(rect(97, 160, 26, 30, SK, rx=6))
    o.append(path('M66,204 Q66,188 82,186 H98 Q110,196 122,186 H138 Q154,188 154,204 V%d H66 Z' % hem, 'white', line=l('stone')))
    o += head()
    return o

def face(kind):
    cx, cy = HX, HY
    o = []
    ey = cy + 8
    if kind == 'normal':
        o += eyes(cx, ey, sp=20, ry=7, rx=5.5)
        o += [stroke('M%d,%d q8,-4 14,0' % (cx - 27, ey - 16), l('hbrown'), 4), stroke('M%d,%d q8,-4 14,0' % (cx + 13, ey - 16), l('hbrown'), 4)]
        o += [stroke('M%d,%d Q%d,%d %d,%d' % (cx - 12, cy + 32, cx, cy + 40, cx + 12, cy + 32), f('ink'), 4)]
    elif kind == 'smile':
        o += [stroke('M%d,%d q7,-9 14,0' % (cx - 27, ey + 2), f('ink'), 4.5), stroke('M%d,%d q7,-9 14,0' % (cx + 13, ey + 2), f('ink'), 4.5)]
        o += [path('M%d,%d Q%d,%d %d,%d Z' % (cx - 20, cy + 28, cx, cy + 56, cx + 20, cy + 28), 'ink', sw=2.5),
              path('M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z' % (cx - 9, cy + 41, cx, cy + 34, cx + 9, cy + 41, cx, cy + 47, cx - 9, cy + 41), 'coral', st=False),
              path('M%d,%d H%d V%d Q%d,%d %d,%d Z' % (cx - 16, cy + 29, cx + 16, cy + 33, cx, cy + 36, cx - 16, cy + 29), None, st=False, fill='#FFFFFF')]
    elif kind == 'shock':
        for s in (-1, 1):
            o += [circ(cx + s * 20, ey, 11, 'white', sw=2.5, line=l('stone')), circ(cx + s * 20, ey + 1, 5, 'ink', st=False)]
        o += [stroke('M%d,%d q8,-8 16,-2' % (cx - 30, ey - 22), l('hbrown'), 4), stroke('M%d,%d q8,-6 16,2' % (cx + 14, ey - 24), l('hbrown'), 4)]
        o += [ell(cx, cy + 38, 10, 13, 'ink', sw=2.5)]
    elif kind == 'angry':
        o += eyes(cx, ey + 2, sp=20, ry=6, rx=5.5)
        o += [stroke('M%d,%d L%d,%d' % (cx - 30, ey - 16, cx - 12, ey - 8), l('hbrown'), 5), stroke('M%d,%d L%d,%d' % (cx + 30, ey - 16, cx + 12, ey - 8), l('hbrown'), 5)]
        o += [stroke('M%d,%d Q%d,%d %d,%d' % (cx - 12, cy + 40, cx, cy + 32, cx + 12, cy + 40), f('ink'), 4)]
        o += [ell(cx - 34, cy + 24, 9, 6, None, st=False, fill=f('coral'), op=0.5), ell(cx + 34, cy + 24, 9, 6, None, st=False, fill=f('coral'), op=0.5)]
        return o
    elif kind == 'sad':
        o += eyes(cx, ey + 2, sp=20, ry=6.5, rx=5.5)
        o += [stroke('M%d,%d L%d,%d' % (cx - 30, ey - 8, cx - 12, ey - 16), l('hbrown'), 4), stroke('M%d,%d L%d,%d' % (cx + 30, ey - 8, cx + 12, ey - 16), l('hbrown'), 4)]
        o += [stroke('M%d,%d Q%d,%d %d,%d' % (cx - 11, cy + 40, cx, cy + 32, cx + 11, cy + 40), f('ink'), 4)]
        o += [path('M%d,%d q-6,10 0,14 q6,-4 0,-14 Z' % (cx + 24, ey + 10), 'sky', sw=2)]
    o += cheeks(cx, cy + 24, sp=34, rx=9, ry=6)
    return o

# ---- shirts
def shirt(look, sitting):
    c, pat, sleeve = look
    hem = 292 if sitting else 308
    arms = (ARM_SI, ARM_SI_R) if sitting else (ARM_ST, ARM_ST_R)
    o = []
    sc = c if pat != 'raglan' else 'blue'
    if sleeve == 'long':
        o += tube(arms[0], sc, 26) + tube(arms[1], sc, 26)
    else:
        a0 = 'M70,196 Q62,214 58,232' if not sitting else 'M70,196 Q58,212 54,228'
        a1 = 'M150,196 Q158,214 162,232' if not sitting else 'M150,196 Q162,212 166,228'
        o += tube(a0, sc, 30) + tube(a1, sc, 30)
    body_c = 'white' if pat == 'raglan' else c
    d = 'M60,204 Q60,184 80,182 H95 Q110,200 125,182 H140 Q160,184 160,204 V%d Q160,%d 152,%d H68 Q60,%d 60,%d Z' % (hem - 8, hem, hem, hem, hem - 8)
    if pat == 'vest':
        o.append(path(d, 'cream'))
        o.append(path('M60,204 Q60,184 80,182 H95 L104,%d H68 Q60,%d 60,%d Z' % (hem, hem, hem - 8), 'wood'))
        o.append(path('M160,204 Q160,184 140,182 H125 L116,%d H152 Q160,%d 160,%d Z' % (hem, hem, hem - 8), 'wood'))
        o += [circ(98, 240, 3.5, 'sun', sw=1.5), circ(100, 264, 3.5, 'sun', sw=1.5)]
        return o
    o.append(path(d, body_c))
    x0, x1 = 63, 157
    if pat == 'stripes':
        for y in range(206, hem - 8, 20):
            o.append(rect(x0, y, x1 - x0, 8, None, st=False, fill='#FFFFFF', op=0.9))
    elif pat == 'star':
        o.append(rstar(110, 236, 24, 'white', sw=3, line=l(c)))
    elif pat == 'polo':
        o += [path('M95,182 L88,200 L106,196 Z', 'white', sw=2.5, line=l(c)), path('M125,182 L132,200 L114,196 Z', 'white', sw=2.5, line=l(c)),
              circ(110, 210, 3, 'white', sw=1.5, line=l(c)), circ(110, 224, 3, 'white', sw=1.5, line=l(c))]
    elif pat == 'heart':
        o.append(path(heart_d(110, 228, 16), 'coral', sw=3))
    elif pat == 'bowtie':
        o += [path('M95,182 L92,196 L106,194 Z', 'white', sw=2.5, line=l('stone')), path('M125,182 L128,196 L114,194 Z', 'white', sw=2.5, line=l('stone')),
              poly([(110, 198), (94, 190), (94, 206)], 'coral', sw=2.5), poly([(110, 198), (126, 190), (126, 206)], 'coral', sw=2.5), circ(110, 198, 5, 'coral', sw=2),
              circ(110, 230, 3, 'silver', sw=1.5), circ(110, 252, 3, 'silver', sw=1.5), circ(110, 274, 3, 'silver', sw=1.5)]
    elif pat == 'tie':
        o += [path('M95,182 L92,196 L106,194 Z', 'white', sw=2.5, line=l(c)), path('M125,182 L128,196 L114,194 Z', 'white', sw=2.5, line=l(c)),
              path('M104,194 H116 L113,202 L120,256 L110,268 L100,256 L107,202 Z', 'navy', sw=2.5)]
    elif pat == 'dots':
        for (x, y) in ((80, 214), (110, 222), (140, 212), (92, 244), (126, 250), (78, 276), (110, 280), (142, 274)):
            if y < hem - 6:
                o.append(circ(x, y, 5, 'white', sw=2, line=l(c)))
    elif pat == 'hoodie':
        o += [path('M80,182 Q110,170 140,182 Q128,200 110,204 Q92,200 80,182 Z', c, sw=3), stroke('M102,204 V226 M118,204 V226', f('white'), 3),
              path('M82,%d H138 V%d Q138,%d 132,%d H88 Q82,%d 82,%d Z' % (hem - 52, hem - 20, hem - 14, hem - 14, hem - 14, hem - 20), c, sw=3)]
    elif pat == 'sailor':
        o += [path('M80,182 L110,222 L140,182 H150 L150,204 L110,236 L70,204 L70,182 Z', 'white', sw=2.5, line=l(c)),
              stroke('M76,194 L110,228 L144,194', f('coral'), 3), poly([(110, 226), (100, 246), (120, 246)], 'coral', sw=2)]
    elif pat == 'leaf':
        o += [path('M110,216 Q140,222 132,256 Q100,254 110,216 Z', 'leaf', sw=2.5), stroke('M112,222 Q118,240 128,252', l('leaf'), 2.5),
              path('M108,226 Q84,230 90,254 Q110,250 108,226 Z', 'leaf', sw=2.5)]
    elif pat == 'cardigan':
        o += [path('M95,182 L110,%d L125,182 Z' % (hem - 40), 'white', sw=2.5, line=l(c))]
        for y in range(206, hem - 10, 22):
            o.append(circ(110 - 12, y + 40 if y + 40 < hem - 8 else hem - 14, 3.5, 'sun', sw=1.5))
        o.append(stroke('M110,%d V%d' % (hem - 40, hem - 2), l(c), 3))
    elif pat == 'cloud':
        o += [circ(98, 236, 14, 'white', sw=2, line=l(c)), circ(118, 230, 18, 'white', sw=2, line=l(c)), circ(132, 242, 11, 'white', sw=2, line=l(c)),
              rect(90, 236, 48, 14, None, st=False, fill='#FFFFFF')]
    elif pat == 'rainbow':
        for i, cc in enumerate(['coral', 'orange', 'sun', 'grass', 'blue']):
            o.append(rect(x0, 220 + i * 9, x1 - x0, 9, None, st=False, fill=f(cc)))
    elif pat == 'raglan':
        o.append(rstar(110, 238, 20, 'blue', sw=2.5))
        o.append(rect(x0, hem - 18, x1 - x0, 8, None, st=False, fill=f('blue')))
    elif pat == 'zigzag':
        d2 = 'M%d,240' % x0
        for i in range(1, 9):
            d2 += ' L%s,%d' % (n(x0 + (x1 - x0) * i / 8.0), 228 if i % 2 else 240)
        o.append(stroke(d2, f('orange'), 8))
    elif pat == 'moon':
        o.append(path('M118,214 a24,24 0 1,0 10,40 a18,18 0 1,1 -10,-40 Z', 'sun', sw=2.5))
        for (x, y) in ((82, 222), (92, 262), (140, 270), (146, 216)):
            if y < hem - 8:
                o.append(rstar(x, y, 7, 'sun', sw=1.5))
    o.append(path(d, None, line=l(body_c)))
    return o

SHIRTS = [
 ('blue', 'plain', 'short', 'plain blue T-shirt'),
 ('coral', 'stripes', 'short', 'red T-shirt with white stripes'),
 ('sun', 'star', 'short', 'yellow T-shirt with a white star'),
 ('mint', 'polo', 'short', 'mint polo shirt with a white collar'),
 ('purple', 'heart', 'short', 'purple T-shirt with a red heart'),
 ('white', 'bowtie', 'long', 'white shirt with a red bow tie'),
 ('sky', 'tie', 'long', 'pale blue shirt with a navy tie'),
 ('pink', 'dots', 'short', 'pink T-shirt with white dots'),
 ('orange', 'hoodie', 'long', 'orange hoodie with a pocket'),
 ('navy', 'sailor', 'short', 'navy sailor top with a white collar'),
 ('grass', 'leaf', 'short', 'green T-shirt with leaves'),
 ('berry', 'cardigan', 'long', 'deep pink cardigan over white'),
 ('sky', 'cloud', 'short', 'pale blue T-shirt with a cloud'),
 ('white', 'rainbow', 'short', 'white T-shirt with a rainbow band'),
 ('wood', 'vest', 'long', 'brown vest over a cream shirt'),
 ('white', 'raglan', 'short', 'white sports shirt with blue sleeves and star'),
 ('sun', 'zigzag', 'short', 'yellow T-shirt with an orange zigzag'),
 ('purple', 'moon', 'long', 'purple top with a moon and stars'),
]

# ---- glasses (on the 220x200 head frame, eye line y 123)
def glasses(i):
    ly, lx, rx_ = 123, 88, 132
    arms = [stroke('M%d,%d L56,%d' % (lx - 18, ly - 4, ly - 8), l('ink'), 4), stroke('M%d,%d L164,%d' % (rx_ + 18, ly - 4, ly - 8), l('ink'), 4)]
    def pair(shape, c, lens=None, sw=4, r=17):
        o = []
        for x in (lx, rx_):
            fill = lens if lens else '#FFFFFF'
            op = 0.35 if not lens else 0.9
            if shape == 'round':
                o.append(circ(x, ly, r, None, st=False, fill=fill, op=op)); o.append(circ(x, ly, r, None, sw=sw, line=f(c)))
            elif shape == 'square':
                o.append(rect(x - r, ly - r * 0.8, 2 * r, 1.6 * r, None, rx=5, st=False, fill=fill, op=op)); o.append(rect(x - r, ly - r * 0.8, 2 * r, 1.6 * r, None, rx=5, sw=sw, line=f(c)))
            elif shape == 'heart':
                o.append(path(heart_d(x, ly - 8, 13), None, st=False, fill=fill, op=op)); o.append(path(heart_d(x, ly - 8, 13), None, sw=sw, line=f(c)))
            elif shape == 'star':
                o.append(poly(star_pts(x, ly, 21, 10), None, st=False, fill=fill, op=op)); o.append(poly(star_pts(x, ly, 21, 10), None, sw=sw, line=f(c)))
            elif shape == 'cat':
                s = 1 if x > 110 else -1
                dd = 'M%d,%d Q%d,%d %d,%d Q%d,%d %d,%d Q%d,%d %d,%d Z' % (x - s * 16, ly - 6, x, ly - 14, x + s * 22, ly - 16, x + s * 18, ly + 14, x, ly + 14, x - s * 18, ly + 12, x - s * 16, ly - 6)
                o.append(path(dd, None, st=False, fill=fill, op=op)); o.append(path(dd, None, sw=sw, line=f(c)))
            elif shape == 'oval':
                o.append(ell(x, ly, r, r * 0.7, None, st=False, fill=fill, op=op)); o.append(ell(x, ly, r, r * 0.7, None, sw=sw, line=f(c)))
            elif shape == 'half':
                o.append(rect(x - r, ly - 10, 2 * r, 22, None, rx=10, st=False, fill=fill, op=op)); o.append(stroke('M%d,%d H%d' % (x - r, ly - 10, x + r), f(c), 7))
                o.append(stroke('M%d,%d Q%d,%d %d,%d' % (x - r, ly - 10, x, ly + 22, x + r, ly - 10), f(c), 2, op=0.6))
        o.append(stroke('M%d,%d Q110,%d %d,%d' % (lx + r - 2, ly - 4, ly - 12, rx_ - r + 2, ly - 4), f(c), 4))
        return o
    if i == 1: return arms + pair('round', 'ink')
    if i == 2: return arms + pair('square', 'blue')
    if i == 3: return arms + pair('heart', 'pink', sw=4.5)
    if i == 4: return arms + pair('star', 'sun')
    if i == 5: return arms + pair('square', 'ink', lens=f('ink'), r=19) + [stroke('M%d,%d l10,-6' % (lx - 12, ly - 6), '#FFFFFF', 3, op=0.6), stroke('M%d,%d l10,-6' % (rx_ - 12, ly - 6), '#FFFFFF', 3, op=0.6)]
    if i == 6: return arms + pair('cat', 'purple')
    if i == 7: return arms + pair('round', 'coral', sw=6, r=21)
    if i == 8:
        return [stroke('M54,%d H166' % ly, f('mint'), 10)] + pair('oval', 'mint', lens=f('sky'), sw=6, r=20)
    if i == 9: return arms + pair('oval', 'sun', sw=3, r=16)
    if i == 10: return arms + pair('half', 'navy')

GLASSES = ['round black glasses', 'square blue glasses', 'pink heart glasses', 'yellow star glasses', 'dark sunglasses',
           'purple cat-eye glasses', 'big round red glasses', 'mint swimming goggles', 'thin golden oval glasses', 'navy half-rim glasses']

# ---- hats (on the 220x200 head frame, head top at y 59)
def hat(i):
    if i == 1:  # cap
        return [path('M52,86 Q52,30 110,28 Q168,30 168,86 Z', 'blue'), path('M150,84 Q196,80 206,94 Q180,100 150,94 Z', 'blue'),
                circ(110, 28, 7, 'coral', sw=2.5), stroke('M110,32 V84', l('blue'), 3), rstar(86, 62, 11, 'sun', sw=2)]
    if i == 2:  # beanie
        return [path('M54,86 Q52,26 110,24 Q168,26 166,86 Z', 'coral'), rect(48, 74, 124, 24, 'coral', rx=12),
                stroke('M70,40 V74 M90,30 V74 M110,26 V74 M130,30 V74 M150,40 V74', l('coral'), 3, op=0.6), circ(110, 20, 16, 'white', line=l('stone'))]
    if i == 3:  # top hat
        return [ell(110, 86, 80, 14, 'ink'), rect(66, 8, 88, 78, 'ink', rx=8), rect(66, 58, 88, 16, 'coral', sw=3), ell(110, 10, 44, 6, None, st=False, fill=f('stone'), op=0.5)]
    if i == 4:  # party hat
        return [path('M70,82 L110,4 L150,82 Q110,96 70,82 Z', 'purple'), path('M84,54 L136,54 L128,38 L92,38 Z', 'sun', sw=2.5),
                circ(96, 72, 5, 'coral', sw=2), circ(124, 70, 5, 'mint', sw=2), circ(110, 6, 10, 'pink', sw=2.5)]
    if i == 5:  # crown
        return [path('M62,88 L56,30 L82,54 L110,18 L138,54 L164,30 L158,88 Z', 'sun'), rect(60, 76, 100, 16, 'sun', rx=4),
                circ(110, 62, 8, 'coral', sw=2.5), circ(82, 68, 6, 'blue', sw=2), circ(138, 68, 6, 'mint', sw=2),
                circ(56, 28, 6, 'sun', sw=2), circ(110, 16, 6, 'sun', sw=2), circ(164, 28, 6, 'sun', sw=2)]
    if i == 6:  # cowboy
        return [path('M16,80 Q20,96 110,98 Q200,96 204,80 Q186,90 110,88 Q34,90 16,80 Z', 'wood'),
                path('M60,86 Q56,30 80,28 Q100,36 110,30 Q120,36 140,28 Q164,30 160,86 Z', 'wood'), rect(60, 70, 100, 12, 'brown', sw=2.5)]
    if i == 7:  # chef
        return [rect(66, 58, 88, 36, 'white', rx=6, line=l('stone')), circ(80, 44, 24, 'white', line=l('stone')), circ(110, 32, 28, 'white', line=l('stone')),
                circ(140, 44, 24, 'white', line=l('stone')), rect(70, 40, 80, 26, None, st=False, fill='#FFFFFF'), stroke('M90,62 V90 M130,62 V90', f('silver'), 3)]
    if i == 8:  # sun hat
        return [ell(110, 84, 100, 20, 'woodlight'), path('M62,84 Q60,34 110,32 Q160,34 158,84 Z', 'woodlight'), rect(62, 66, 96, 14, 'pink', sw=2.5),
                circ(150, 68, 10, 'coral', sw=2.5), circ(150, 68, 4, 'sun', sw=1.5)]
    if i == 9:  # bunny ears
        return [ell(84, 36, 16, 40, 'white', line=l('stone')), ell(136, 36, 16, 40, 'white', line=l('stone')), ell(84, 38, 7, 28, 'pink', sw=2), ell(136, 38, 7, 28, 'pink', sw=2),
                path('M56,92 Q58,58 110,56 Q162,58 164,92', None, sw=12, line=l('pink')), path('M56,92 Q58,58 110,56 Q162,58 164,92', None, sw=7, line=f('pink'))]
    if i == 10:  # beret
        return [path('M44,78 Q40,38 110,34 Q184,36 178,70 Q170,90 110,88 Q54,92 44,78 Z', 'berry'), rect(72, 76, 80, 12, 'berry', rx=6, sw=2.5),
                stroke('M114,34 L118,22', l('berry'), 5)]
    if i == 11:  # hard hat
        return [path('M56,84 Q56,28 110,26 Q164,28 164,84 Z', 'sun'), rect(40, 78, 140, 14, 'sun', rx=7), rect(100, 26, 20, 56, 'orange', rx=6, sw=2.5)]

HATS = ['blue cap with a star', 'red beanie with a white pompom', 'black top hat with a red band', 'purple party hat', 'golden crown with gems',
        'brown cowboy hat', 'white chef hat', 'straw sun hat with a flower', 'bunny ears headband', 'deep pink beret', 'yellow hard hat']

def tab_icon(kind):
    o = badge(50, 47, 42, {'expression': 'sun', 'shirt': 'blue', 'pant': 'navy', 'shoes': 'coral', 'glasses': 'purple', 'hat': 'mint'}[kind])
    if kind == 'expression':
        o += [circ(50, 48, 24, 'white', sw=3, line=l('sun')), circ(42, 44, 3.5, 'ink', st=False), circ(58, 44, 3.5, 'ink', st=False),
              stroke('M40,54 Q50,64 60,54', f('ink'), 3.5)]
    elif kind == 'shirt':
        o.append(path('M36,28 L26,38 L32,50 L38,46 V72 H62 V46 L68,50 L74,38 L64,28 Q50,38 36,28 Z', 'white', sw=3, line=l('blue')))
    elif kind == 'pant':
        o.append(path('M34,24 H66 L70,74 H56 L50,42 L44,74 H30 Z', 'white', sw=3, line=l('navy')))
    elif kind == 'shoes':
        o.append(path('M26,58 V40 Q26,34 32,34 H44 Q48,46 62,50 Q76,52 76,62 V66 H26 Z', 'white', sw=3, line=l('coral')))
        o.append(stroke('M40,40 l8,4 M38,46 l8,4', l('coral'), 2.5))
    elif kind == 'glasses':
        o += [circ(38, 50, 11, None, sw=4, line='#FFFFFF'), circ(62, 50, 11, None, sw=4, line='#FFFFFF'), stroke('M48,48 Q50,44 52,48', '#FFFFFF', 4),
              stroke('M27,48 L22,42 M73,48 L78,42', '#FFFFFF', 4)]
    elif kind == 'hat':
        o += [path('M28,60 Q28,30 50,30 Q72,30 72,60 Z', 'white', sw=3, line=l('mint')), path('M66,58 Q84,56 86,64 Q76,68 64,64 Z', 'white', sw=3, line=l('mint'))]
    return o

def build():
    save('wardrobe/presenter-stand.svg', 220, 420, body(False), 'presenter standing, with hair, ears and a white vest but no face and no shirt; the head centre is at (110,115)')
    save('wardrobe/presenter-sit.svg', 220, 360, body(True), 'presenter sitting (hands on lap), no face and no shirt; head centre at (110,115), same as standing')
    for k in ('normal', 'smile', 'shock', 'angry', 'sad'):
        save('wardrobe/face-%s.svg' % k, 220, 200, face(k), 'face, %s: eyes, brows, mouth; placed at the top-left of either presenter body' % k)
    for i, (c, pat, sl, desc) in enumerate(SHIRTS, 1):
        save('wardrobe/shirt-%d.svg' % i, 220, 420, shirt((c, pat, sl), False), 'shirt %d, standing: %s; overlays presenter-stand at (0,0)' % (i, desc))
        save('wardrobe/shirt-%d-sit.svg' % i, 220, 360, shirt((c, pat, sl), True), 'shirt %d, sitting: %s; overlays presenter-sit at (0,0)' % (i, desc))
    for i in range(1, 11):
        save('wardrobe/glasses-%d.svg' % i, 220, 200, glasses(i), 'glasses %d: %s; placed at the top-left of the presenter (eye line y 123)' % (i, GLASSES[i - 1]))
    for i in range(1, 12):
        save('wardrobe/hat-%d.svg' % i, 220, 200, hat(i), 'hat %d: %s; placed at the top-left of the presenter (head top y 59)' % (i, HATS[i - 1]))
    for k in ('expression', 'shirt', 'pant', 'shoes', 'glasses', 'hat'):
        save('wardrobe/tab-%s.svg' % k, 100, 100, tab_icon(k), 'wardrobe tab button: %s' % {'expression': 'a smiling face', 'shirt': 'a T-shirt', 'pant': 'trousers', 'shoes': 'a shoe', 'glasses': 'glasses', 'hat': 'a cap'}[k])

if __name__ == '__main__':
    build()
