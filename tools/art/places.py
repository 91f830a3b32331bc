from lib import *
from things import *
import chars, math

def tubeline(d, c, w, sw=3, hi=True):
    o = [stroke(d, l(c), w + 2 * sw), stroke(d, f(c), w)]
    if hi:
        o.append(stroke(d, '#FFFFFF', max(3, w * 0.22), op=0.35))
    return o

def ladder(x0, x1, ytop, base, c='stone', rung=26):
    o = []
    y = base - 22
    while y > ytop + 10:
        o.append(stroke('M%s,%s H%s' % (n(x0), n(y), n(x1)), f(c), 6))
        y -= rung
    o += tubeline('M%s,%s V%s' % (n(x0), n(base), n(ytop)), c, 7, hi=False)
    o += tubeline('M%s,%s V%s' % (n(x1), n(base), n(ytop)), c, 7, hi=False)
    return o

def slide_classic(x, base, c='coral', h=250):
    top = base - h
    o = ladder(x, x + 40, top - 30, base)
    o.append(rect(x - 12, top - 10, 78, 16, 'sun', rx=6))
    o += tubeline('M%s,%s C%s,%s %s,%s %s,%s' % (n(x + 58), n(top - 2), n(x + 130), n(top), n(x + 120), n(base - 26), n(x + 230), n(base - 20)), c, 26)
    o.append(stroke('M%s,%s V%s' % (n(x + 150), n(base - 60), n(base)), l('stone'), 6))
    return o

def slide_wave(x, base, c='blue', h=200):
    top = base - h
    o = ladder(x, x + 40, top - 30, base, 'stone')
    o.append(rect(x - 12, top - 10, 78, 16, 'orange', rx=6))
    o += tubeline('M%s,%s C%s,%s %s,%s %s,%s S%s,%s %s,%s S%s,%s %s,%s' % (n(x + 58), n(top - 2), n(x + 90), n(top), n(x + 86), n(top + 80), n(x + 120), n(top + 76),
                                                                n(x + 150), n(top + 150), n(x + 180), n(top + 146), n(x + 200), n(base - 18), n(x + 226), n(base - 16)), c, 26)
    return o

def slide_tube(x, base, c='mint', h=240):
    # The tube winds out to the left and back under itself, so that a child comes out at the
    # foot of the tower, where the park lets the rider off.
    top = base - h
    o = [rect(x, top, 70, h, 'sun', rx=8)]
    for y in range(int(top) + 30, int(base) - 10, 40):
        o.append(rect(x + 14, y, 42, 20, 'orange', rx=8, sw=2))
    o.append(path('M%s,%s L%s,%s L%s,%s Z' % (n(x - 14), n(top + 4), n(x + 35), n(top - 50), n(x + 84), n(top + 4)), 'coral'))
    o += tubeline('M%s,%s C%s,%s %s,%s %s,%s S%s,%s %s,%s' % (n(x + 16), n(top + 40), n(x - 150), n(top + 20), n(x - 190), n(top + 130), n(x - 110), n(top + 170),
                                                          n(x - 10), n(base - 40), n(x - 20), n(base - 6)), c, 40)
    o.append(ell(x - 20, base - 4, 22, 9, None, st=False, fill=l(c)))
    return o

def slide_elephant(x, base, c='purple'):
    o = []
    for lx in (x + 20, x + 70, x + 120, x + 160):
        o.append(rect(lx, base - 70, 36, 70, c, rx=12))
    o.append(ell(x + 100, base - 110, 100, 66, c))
    o += ladder(x + 170, x + 200, base - 200, base, 'stone', 24)
    o.append(rect(x + 150, base - 196, 70, 14, 'sun', rx=6))
    o.append(circ(x + 10, base - 150, 56, c))
    o.append(path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(x + 24), n(base - 200), n(x + 100), n(base - 210), n(x + 80), n(base - 130), n(x + 40), n(base - 100), n(x + 24), n(base - 120)), 'pink', line=l(c)))
    o.append(circ(x - 8, base - 162, 6, 'ink', st=False))
    o.append(circ(x - 6, base - 165, 2, None, st=False, fill='#FFFFFF'))
    o.append(ell(x - 26, base - 134, 9, 6, None, st=False, fill=f('pink'), op=0.8))
    # trunk = slide
    o += tubeline('M%s,%s C%s,%s %s,%s %s,%s' % (n(x - 30), n(base - 120), n(x - 60), n(base - 60), n(x - 60), n(base - 20), n(x - 120), n(base - 16)), c, 30)
    o += tubeline('M%s,%s C%s,%s %s,%s %s,%s' % (n(x - 30), n(base - 116), n(x - 58), n(base - 60), n(x - 58), n(base - 24), n(x - 116), n(base - 20)), 'sky', 14, sw=0, hi=False)
    return o

def fence(y, x0=0, x1=1280, c='white'):
    o = [rect(x0, y + 20, x1 - x0, 10, c, sw=2, line=l('cream')), rect(x0, y + 46, x1 - x0, 10, c, sw=2, line=l('cream'))]
    for x in range(x0 + 10, x1, 44):
        o.append(path('M%d,%d V%d L%d,%d L%d,%d V%d Z' % (x, y + 72, y + 8, x + 9, y, x + 18, y + 8, y + 72), c, sw=2, line=l('cream')))
    return o

def park():
    defs = [lin('psky', [(0, 'sky'), (1, 'skylight')]), lin('pgr', [(0, 'grass'), (1, 'leaf')])]
    o = [rect(0, 0, 1280, 720, None, st=False, fill='url(#psky)')]
    o += sun(1120, 96, 50)
    # the clouds are sprites of their own (places/cloud.svg), so that they drift
    o.append(path('M0,360 Q160,300 340,350 T700,330 T1050,340 T1280,320 V460 H0 Z', 'mint', sw=3))
    o += tree(70, 420, 1.0, 'grass') + tree(1210, 420, 1.05, 'leaf') + tree(420, 400, 0.7, 'leaf', 'pine') + tree(880, 400, 0.7, 'leaf', 'pine')
    o += fence(380)
    o.append(path('M0,440 Q640,410 1280,440 V720 H0 Z', None, sw=3, fill='url(#pgr)', line=l('grass')))
    # winding path across the park
    o.append(path('M-10,520 C200,470 360,540 640,500 S1000,470 1290,510 V560 C1000,520 900,560 640,552 S220,530 -10,575 Z', 'cream', sw=3))
    # sand patches under the spring riders and the seesaw
    for (cx, cy, rx) in ((380, 672, 100), (610, 672, 100), (600, 565, 210)):
        o.append(ell(cx, cy, rx, rx * 0.24, 'woodlight', sw=3, op=0.9))
    o += bush(560, 436, 0.7, 'leaf') + bush(660, 438, 0.6, 'grass')
    o += slide_tube(1150, 560, 'mint', 240)
    o += slide_wave(240, 560, 'blue', 190)
    o += slide_classic(40, 640, 'coral', 260)
    o += slide_elephant(880, 700, 'purple')
    # seesaw base (the beam is a separate sprite, pivot at 600,492)
    o += shadow(600, 565, 80, 12, 0.2)
    o.append(path('M550,565 L590,492 H610 L650,565 Z', 'coral', sw=3))
    o.append(circ(600, 494, 12, 'sun', sw=3))
    for x in (140, 300, 480, 520, 740, 1100, 1180, 1250):
        o += flower(x, 660 + (x % 4) * 8, ['pink', 'sun', 'coral', 'purple'][x % 4], 1.0)
    return o, defs


def pendant(x, y0, y1, c='sun'):
    return [stroke('M%d,%d V%d' % (x, y0, y1), l('stone'), 3),
            path('M%d,%d Q%d,%d %d,%d H%d Q%d,%d %d,%d Z' % (x - 10, y1, x - 40, y1 + 6, x - 44, y1 + 40, x + 44, x + 40, y1 + 6, x + 10, y1), c),
            ell(x, y1 + 42, 16, 7, None, st=False, fill=f('white'), op=0.9)]

def jar(x, base, w, h, c, lid='wood'):
    return [rect(x, base - h, w, h, 'skylight', rx=8, sw=3, line=l('sky'), op=0.95), rect(x + 5, base - h * 0.62, w - 10, h * 0.55, c, rx=6, sw=2),
            rect(x - 3, base - h - 8, w + 6, 12, lid, rx=4, sw=2)]

def cup(x, base, c='white', s=1.0):
    return [path('M%s,%s h%s l%s,%s q0,%s %s,%s h%s q%s,0 %s,%s Z' % (n(x), n(base - 30 * s), n(36 * s), n(-3 * s), n(24 * s), n(6 * s), n(-6 * s), n(6 * s),
                                                            n(-18 * s), n(-6 * s), n(-6 * s), n(-6 * s)), c, sw=2.5, line=l('stone')),
            stroke('M%s,%s c%s,%s %s,%s %s,%s' % (n(x + 35 * s), n(base - 24 * s), n(12 * s), n(-2 * s), n(12 * s), n(12 * s), n(-2 * s), n(14 * s)), l('stone'), 2.5)]

def cake_slice(x, base, s=1.0, c='pink'):
    return [path('M%s,%s L%s,%s L%s,%s Z' % (n(x), n(base), n(x + 54 * s), n(base), n(x + 54 * s), n(base - 34 * s)), 'woodlight', sw=2.5),
            path('M%s,%s L%s,%s L%s,%s Z' % (n(x), n(base - 12 * s), n(x + 54 * s), n(base - 22 * s), n(x + 54 * s), n(base - 34 * s)), c, sw=2.5),
            circ(x + 44 * s, base - 38 * s, 6 * s, 'coral', sw=2)]

def checker(y0, y1, c1='cream', c2='peach', step=80):
    o = [rect(0, y0, 1280, y1 - y0, c1, st=False)]
    r = 0
    y = y0
    while y < y1:
        for x in range(0 if r % 2 == 0 else step, 1280, step * 2):
            o.append(rect(x, y, step, step * 0.6, c2, st=False))
        y += step * 0.6; r += 1
    o.append(stroke('M0,%d H1280' % y0, l(c1), 4))
    return o

def cafe():
    defs = WIN_DEFS
    o = [rect(0, 0, 1280, 480, 'peach', st=False)]
    for x in range(0, 1280, 80):
        o.append(rect(x, 0, 40, 480, None, st=False, fill=f('cream'), op=0.55))
    o.append(rect(0, 0, 1280, 36, 'wood', st=False))
    o += checker(480, 720)
    o += window(70, 110, 250, 220)
    o.append(path('M50,92 H340 L330,130 H60 Z', 'coral', sw=3))
    for x in range(80, 330, 50):
        o.append(path('M%d,92 h25 l-3,38 h-20 Z' % x, None, st=False, fill='#FFFFFF'))
    # menu board with pictures
    o += [rect(470, 100, 300, 170, 'wood', rx=12), rect(484, 114, 272, 142, 'ink', rx=8, sw=3)]
    o += cup(510, 180, 'white', 1.0) + cake_slice(590, 180, 1.0) + [circ(700, 148, 22, 'pink', sw=2.5), path('M684,158 L700,198 L716,158 Z', 'woodlight', sw=2.5)]
    for x in range(520, 740, 36):
        o.append(circ(x, 230, 5, None, st=False, fill='#FFFFFF', op=0.7))
    # shelves
    o += shelf(840, 180, 380) + shelf(840, 310, 380)
    # the top shelf is the fruits' own (scene objects): nothing drawn behind them
    o += cup(860, 310, 'pink') + cup(910, 310, 'mint') + cup(960, 310, 'white')
    o += [ell(1080, 308, 60, 8, 'white', sw=2.5, line=l('stone')), path('M1030,304 V268 Q1030,256 1044,256 H1116 Q1130,256 1130,268 V304 Z', 'brown', sw=3),
          path('M1030,270 Q1046,282 1060,268 Q1078,282 1094,268 Q1112,282 1130,270 V260 H1030 Z', 'cream', sw=2.5), circ(1080, 248, 9, 'coral', sw=2)]
    o += pendant(560, 36, 40, 'mint') + pendant(1000, 36, 40, 'sun')
    # counter
    o.append(rect(400, 360, 860, 30, 'woodlight', rx=10))
    o.append(rect(416, 388, 828, 150, 'wood', rx=8))
    for x in range(430, 1240, 136):
        o.append(rect(x, 404, 116, 116, 'woodlight', rx=10, sw=3, op=0.9))
    # the popcorn machine stands on the left of the counter, so nothing is drawn behind it
    o += plant_pot(1236, 360, 0.7, 'sun')
    o += plant_pot(40, 560, 1.1, 'coral')
    return o, defs

def house():
    defs = WIN_DEFS
    o = [rect(0, 0, 1280, 530, 'skylight', st=False)]
    for y in range(40, 500, 80):
        for x in range(40 + (y // 80 % 2) * 60, 1280, 120):
            o.append(rstar(x, y, 8, None, sw=2, fill='#FFFFFF'))
    o.append(rect(-4, 500, 1288, 30, 'white', sw=3))
    o += floorboards(530, 720, c='woodlight')
    o += window(540, 100, 220, 210)
    o.append(rect(510, 78, 280, 20, 'wood', rx=8))
    # frames on the wall
    o += [rect(140, 120, 120, 100, 'wood', rx=8), rect(152, 132, 96, 76, 'cream', rx=4, sw=2), path(heart_d(200, 156, 16), 'coral', sw=2.5)]
    o += [rect(300, 170, 96, 120, 'sun', rx=8), rect(310, 180, 76, 100, 'skylight', rx=4, sw=2), circ(348, 214, 14, 'sun', sw=2),
          path('M310,280 Q330,240 350,262 Q366,246 386,270 V280 Z', 'grass', sw=2)]
    o += [rect(900, 120, 110, 90, 'pink', rx=8), rect(910, 130, 90, 70, 'white', rx=4, sw=2), rstar(955, 165, 22, 'sun', sw=2.5)]
    # shelf with toys
    o += shelf(1050, 260, 200)
    o += teddy(1100, 226, 0.5) + block(1160, 222, 36, 'blue', 'star') + block(1200, 222, 36, 'coral', 'heart')
    # rug and toy box
    o += rug(640, 640, 260, 56, 'pink', 'white')
    o += [rect(1080, 560, 170, 110, 'coral', rx=12), rect(1070, 540, 190, 30, 'coral', rx=10), rect(1150, 600, 30, 18, 'sun', rx=6, sw=2)]
    o += ball(1120, 526, 20)
    return o, defs

def computer():
    defs = WIN_DEFS + [lin('cwall', [(0, 'cream'), (1, 'white')])]
    o = [rect(0, 0, 1280, 500, None, st=False, fill='url(#cwall)')]
    o.append(rect(0, 340, 1280, 160, 'mint', st=False, op=0.35))
    for x in (110, 520, 930):
        o += window(x, 70, 240, 170)
    o.append(rect(0, 500, 1280, 220, 'sky', st=False))
    for x in range(0, 1280, 60):
        o.append(stroke('M%d,500 L%d,720' % (x, x - 60 + (x / 1280.0) * 120), l('sky'), 2, op=0.5))
    o.append(stroke('M0,500 H1280', l('sky'), 4))
    # long desk with monitors
    o.append(rect(40, 372, 1200, 26, 'woodlight', rx=8))
    o.append(rect(60, 396, 1160, 100, 'wood', rx=6))
    for x in (60, 1190):
        o.append(rect(x, 396, 30, 150, 'wood', rx=6))
    for i, x in enumerate((150, 450, 750, 1050)):
        sc = ['blue', 'mint', 'purple', 'sun'][i]
        o += [rect(x + 56, 332, 28, 42, 'stone', rx=4), rect(x + 30, 366, 80, 10, 'stone', rx=4),
              rect(x, 240, 140, 100, 'ink', rx=12), rect(x + 10, 250, 120, 80, sc, rx=6, sw=2)]
        if i == 0:
            o += [circ(x + 40, 280, 14, 'sun', sw=2), path('M%d,330 L%d,290 L%d,330 Z' % (x + 50, x + 80, x + 110), 'grass', sw=2)]
        elif i == 1:
            for j in range(3):
                o.append(rect(x + 24 + j * 32, 300 - j * 16, 20, 24 + j * 16, ['coral', 'sun', 'blue'][j], sw=2))
        elif i == 2:
            o += [circ(x + 70, 290, 22, 'pink', sw=2), circ(x + 62, 284, 4, 'ink', st=False), circ(x + 78, 284, 4, 'ink', st=False), stroke('M%d,296 q8,7 16,0' % (x + 62), f('ink'), 2.5)]
        else:
            o += [rstar(x + 70, 290, 26, 'white', sw=2, line=l('sun'))]
        o += [rect(x + 18, 380, 104, 14, 'silver', rx=5, sw=2), ell(x + 150, 386, 12, 8, 'silver', sw=2)]
    o += plant_pot(1240, 372, 0.6, 'coral') + plant_pot(20, 520, 0.9, 'sun')
    return o, defs

def court():
    defs = []
    o = [rect(0, 0, 1280, 330, 'cream', st=False)]
    o.append(rect(0, 0, 1280, 30, 'brown', st=False))
    o.append(rect(0, 300, 1280, 300, 'woodlight', st=False))
    for x in range(20, 1280, 140):
        o.append(rect(x, 320, 110, 170, 'wood', rx=10, sw=3, op=0.55))
    o.append(rect(0, 292, 1280, 18, 'wood', st=False))
    # drapes
    for x in (40, 1240):
        o.append(path('M%d,30 Q%d,200 %d,330 H%d Q%d,200 %d,30 Z' % (x - 40, x - 30, x - 40, x + 40, x + 30, x + 40), 'coral', sw=3))
        o.append(stroke('M%d,40 Q%d,200 %d,320' % (x, x + 10, x), l('coral'), 3))
    # tall windows
    for x in (170, 990):
        o += [rect(x, 60, 120, 200, 'white', rx=60, sw=4), rect(x + 12, 72, 96, 180, 'skylight', rx=48, sw=3),
              stroke('M%d,80 V250 M%d,160 H%d' % (x + 60, x + 12, x + 108), f('white'), 6)]
    # emblem: balance scales
    cx = 640
    o += [circ(cx, 150, 100, 'sun', sw=4), circ(cx, 150, 86, 'cream', sw=3, line=l('sun'))]
    o += [rect(cx - 5, 96, 10, 104, 'wood', rx=4, sw=2), rect(cx - 34, 196, 68, 12, 'wood', rx=5, sw=2), stroke('M%d,110 H%d' % (cx - 60, cx + 60), l('wood'), 8),
          stroke('M%d,110 H%d' % (cx - 60, cx + 60), f('wood'), 4), circ(cx, 96, 8, 'sun', sw=2)]
    for s in (-1, 1):
        px = cx + s * 56
        o += [stroke('M%d,112 L%d,150 M%d,112 L%d,150' % (px, px - 22, px, px + 22), l('wood'), 2.5),
              path('M%d,150 Q%d,172 %d,150 Z' % (px - 26, px, px + 26), 'sun', sw=2.5)]
    # dais (the judge bench is a separate sprite that stands on it)
    o.append(rect(340, 470, 600, 40, 'brown', rx=6))
    o.append(rect(320, 500, 640, 22, 'wood', rx=6))
    o.append(rect(0, 510, 1280, 210, 'wood', st=False))
    o += floorboards(520, 720, c='wood')
    # railing
    o.append(rect(0, 596, 1280, 16, 'brown', rx=4))
    for x in range(20, 1280, 50):
        if 560 < x < 720:
            continue
        o.append(rect(x, 610, 14, 80, 'woodlight', rx=6, sw=2))
    o.append(rect(0, 684, 1280, 16, 'brown', rx=4))
    return o, defs

def train():
    defs = [lin('tsky', [(0, 'sky'), (1, 'skylight')])]
    o = [rect(0, 0, 1280, 720, 'mint', st=False)]
    o.append(path('M0,0 H1280 V60 Q640,100 0,60 Z', 'white', sw=3, line=l('mint')))
    for x in (200, 640, 1080):
        o += [ell(x, 58, 90, 12, 'sun', sw=3)]
    o.append(stroke('M0,120 H1280', l('stone'), 10)); o.append(stroke('M0,120 H1280', f('silver'), 5))
    for x in range(80, 1280, 160):
        o += [stroke('M%d,120 V150' % x, l('stone'), 3), circ(x, 158, 10, None, sw=4, line=f('coral'))]
    # luggage rack
    o.append(rect(0, 176, 1280, 14, 'stone', sw=3))
    for x in range(0, 1280, 30):
        o.append(stroke('M%d,190 L%d,206' % (x, x + 10), f('stone'), 3))
    o.append(rect(0, 204, 1280, 8, 'stone', sw=2))
    # windows with the landscape
    for x in (60, 380, 700, 1020):
        o.append(rect(x - 12, 230, 224, 184, 'white', rx=36, sw=3))
        o.append(rect(x, 242, 200, 160, 'sky', rx=28, sw=3, fill='url(#tsky)'))
        o.append(path('M%d,352 Q%d,320 %d,340 T%d,336 V376 Q%d,402 %d,402 H%d Q%d,402 %d,376 Z' % (x, x + 60, x + 110, x + 200, x + 200, x + 172, x + 28, x, x), 'grass', sw=2, st=False))
        o += cloud(x + 80, 280, 0.45)
        # the trees are sprites of their own (places/window-tree.svg, places/window-pine.svg),
        # so that they go by while the train goes
        o.append(ell(x + 60, 270, 30, 8, None, st=False, fill='#FFFFFF', op=0.35))
    o.append(rect(0, 420, 1280, 16, 'white', sw=2, line=l('mint')))
    # seats in pairs under the windows
    o.append(rect(0, 600, 1280, 120, 'navy', st=False))
    o.append(rect(0, 596, 1280, 10, 'stone', st=False))
    for x in range(40, 1280, 320):
        for dx in (0, 130):
            sx = x + dx
            o += [rect(sx, 440, 120, 140, 'navy', rx=22), rect(sx + 10, 450, 100, 120, 'blue', rx=16), rect(sx + 26, 440, 68, 20, 'white', rx=9, line=l('stone')),
                  rect(sx - 4, 560, 128, 30, 'blue', rx=12), rect(sx + 14, 588, 12, 30, 'stone', rx=4, sw=2), rect(sx + 94, 588, 12, 30, 'stone', rx=4, sw=2)]
    return o, defs

def news():
    defs = [lin('nwall', [(0, 'navy'), (1, 'blue')]), rad('spot', [(0, 'sun', 0.5), (1, 'sun', 0)], r=0.5)]
    o = [rect(0, 0, 1280, 720, None, st=False, fill='url(#nwall)')]
    for x in range(0, 1280, 128):
        o.append(stroke('M%d,0 V520' % x, l('navy'), 3, op=0.6))
    # ceiling spotlights
    for x in (240, 640, 1040):
        o += [ell(x, 380, 180, 40, None, st=False, fill='url(#spot)'), path('M%d,0 V30' % x, None, sw=4, line=l('stone')),
              path('M%d,26 h40 l10,30 h-60 Z' % (x - 20), 'ink', sw=3), ell(x, 58, 24, 6, None, st=False, fill=f('sun'))]
    # big centre screen: a round world
    o += [rect(400, 80, 480, 280, 'ink', rx=18), rect(416, 96, 448, 248, 'sky', rx=10, sw=3)]
    o += [circ(640, 220, 100, 'blue', sw=3), path('M580,160 Q610,140 640,160 Q660,190 630,210 Q600,220 590,250 Q560,230 570,200 Z', 'grass', sw=2.5),
          path('M660,230 Q690,210 710,230 Q720,260 690,290 Q670,280 668,258 Z', 'grass', sw=2.5), path('M670,150 Q700,140 720,170 Q700,180 680,172 Z', 'grass', sw=2.5)]
    o.append(ell(610, 170, 30, 16, None, st=False, fill='#FFFFFF', op=0.3))
    # side screens: weather and bars
    o += [rect(80, 120, 260, 170, 'ink', rx=14), rect(92, 132, 236, 146, 'skylight', rx=8, sw=3)]
    o += sun(170, 190, 30) + cloud(250, 230, 0.6)
    o += [rect(940, 120, 260, 170, 'ink', rx=14), rect(952, 132, 236, 146, 'cream', rx=8, sw=3)]
    for j, (h, c) in enumerate(((50, 'coral'), (80, 'sun'), (110, 'grass'), (70, 'blue'))):
        o.append(rect(980 + j * 50, 262 - h, 34, h, c, rx=4, sw=2.5))
    o.append(stroke('M972,264 H1172', l('stone'), 3))
    # floor and stage
    o.append(rect(0, 520, 1280, 200, 'ink', st=False))
    o.append(stroke('M0,520 H1280', f('stone'), 4))
    o.append(ell(640, 640, 440, 70, 'blue', sw=4))
    o.append(ell(640, 640, 360, 52, None, sw=4, line=f('sky')))
    return o, defs

def bird():
    """a small bird flying right, its wing a sprite of its own"""
    o = [path('M8,20 L2,12 L4,26 Z', 'blue', sw=2.5)]
    o.append(ell(24, 22, 17, 10, 'blue', sw=2.5))
    o.append(circ(40, 15, 9, 'blue', sw=2.5))
    o.append(path('M48,13 L56,16 L48,19 Z', 'orange', sw=2))
    o.append(circ(42, 13, 2.2, 'ink', st=False))
    o.append(ell(24, 25, 9, 4, None, st=False, fill='#FFFFFF', op=0.5))
    return o

def bird_wing():
    """the wing raised, its shoulder at the middle of the frame: mirrored, it is lowered"""
    return [path('M12,28 Q4,14 8,2 Q22,10 30,28 Z', 'sky', sw=2.5, line=l('blue'))]

def build():
    save('places/cloud.svg', 164, 88, cloud(82, 54, 1.0), 'a cloud drifting over a place\'s sky (the park\'s three)')
    save('places/bird.svg', 60, 34, bird(), 'a small blue bird flying right, that crosses the park now and then; the wing is places/bird-wing.svg, its shoulder at (24,20)')
    save('places/bird-wing.svg', 40, 56, bird_wing(), 'the bird\'s wing raised, its shoulder at the frame\'s middle: mirrored upside down it is lowered')
    save('places/window-tree.svg', 100, 110, tree(50, 108, 0.4), 'a round tree seen through a train window, going by while the train goes')
    save('places/window-pine.svg', 60, 110, tree(30, 108, 0.36, 'leaf', 'pine'), 'a pine seen through a train window, going by while the train goes')
    for nm, fn, desc in (
            ('park', park, 'park: sky, sun, hills, fence, trees, a winding path, a red classic slide and a blue wavy slide on the left, a tube slide and an elephant slide on the right, sand patches for the two spring riders at (380,672) and (610,672), the seesaw stand (beam pivot at 600,492)'),
            ('cafe', cafe, 'café: striped peach wall, window with awning, a menu board with pictures, shelves with jars, cups and a cake, pendant lamps, a long wooden counter (top at y 360) with a cake dome, chequered floor'),
            ('house', house, 'house bedroom: pale blue wall with stars, window, three pictures on the wall, shelf with toys, rug, toy box; the floor is left free for the beds, blankets and crib'),
            ('computer', computer, 'computer room: three windows, a long desk (top at y 372) with four monitors, keyboards and mice, blue floor; office chairs go in front'),
            ('court', court, 'court room: cream wall with red drapes, two tall windows, a round emblem with balance scales, wood panels, the judge dais (the judge bench sprite stands on it), railing at the front'),
            ('train', train, 'inside a train carriage: ceiling lamps, hand loops, luggage rack, four windows with hills and a small cloud, eight blue seats, navy aisle'),
            ('news', news, 'news studio: navy wall, spotlights, a big screen with a globe, a weather screen and a bar chart screen, dark floor with a round stage; the news desk and camera are separate sprites')):
        o, d = fn()
        save('places/%s.svg' % nm, 1280, 720, o, desc, d)

if __name__ == '__main__':
    build()
