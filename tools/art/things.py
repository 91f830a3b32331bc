"""reusable drawing pieces: toys, nature, room parts"""
from lib import *
import math

def shadow(cx, cy, rx, ry=None, op=0.18):
    return [ell(cx, cy, rx, ry or rx * 0.18, None, st=False, fill=f('ink'), op=op)]

def cloud(cx, cy, s=1.0, c='white'):
    o = [ell(cx, cy + 8 * s, 70 * s, 22 * s, None, st=False, fill=f(c))]
    for dx, dy, r in ((-38, 0, 26), (-6, -16, 34), (30, -4, 28), (56, 8, 18), (-60, 10, 16)):
        o.append(circ(cx + dx * s, cy + dy * s, r * s, None, st=False, fill=f(c)))
    return [g(o, op=0.95)]

def sun(cx, cy, r=50):
    o = []
    for i in range(12):
        a = math.radians(i * 30)
        o.append(stroke('M%s,%s L%s,%s' % (n(cx + (r + 12) * math.cos(a)), n(cy + (r + 12) * math.sin(a)),
                                          n(cx + (r + 28) * math.cos(a)), n(cy + (r + 28) * math.sin(a))), f('sun'), 8))
    o.append(circ(cx, cy, r, 'sun', sw=4))
    o.append(ell(cx - r * 0.3, cy - r * 0.35, r * 0.35, r * 0.2, None, st=False, fill='#FFFFFF', op=0.35))
    return o

def tree(x, base, s=1.0, crown='grass', kind='round'):
    o = [path('M%s,%s Q%s,%s %s,%s H%s Q%s,%s %s,%s Z' % (n(x - 14 * s), n(base), n(x - 8 * s), n(base - 60 * s), n(x - 10 * s), n(base - 120 * s),
                                                         n(x + 10 * s), n(x + 8 * s), n(base - 60 * s), n(x + 14 * s), n(base)), 'wood', sw=3)]
    cy = base - 150 * s
    if kind == 'round':
        for dx, dy, r in ((-42, 18, 40), (42, 18, 40), (0, -30, 50), (-28, -8, 40), (28, -8, 40), (0, 20, 42)):
            o.append(circ(x + dx * s, cy + dy * s, r * s, crown, sw=3))
        o.append(ell(x, cy + 2 * s, 62 * s, 40 * s, None, st=False, fill=f(crown)))
        for dx, dy in ((-30, -6), (18, -28), (26, 22), (-8, 26)):
            o.append(circ(x + dx * s, cy + dy * s, 6 * s, 'coral', sw=2))
    else:  # pine
        for i, (w, h) in enumerate(((66, 90), (52, 80), (38, 70))):
            yb = base - 60 * s - i * 48 * s
            o.append(path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(x - w * s), n(yb), n(x - w * 0.3 * s), n(yb - h * 0.6 * s), n(x), n(yb - h * s),
                     n(x + w * 0.3 * s), n(yb - h * 0.6 * s), n(x + w * s), n(yb), n(x), n(yb + 8 * s), n(x - w * s), n(yb)), 'leaf', sw=3))
    return o

def bush(cx, cy, s=1.0, c='leaf'):
    o = []
    for dx, dy, r in ((-30, 6, 24), (0, -8, 30), (30, 6, 24)):
        o.append(circ(cx + dx * s, cy + dy * s, r * s, c, sw=3))
    o.append(rect(cx - 50 * s, cy, 100 * s, 28 * s, None, st=False, fill=f(c)))
    o.append(stroke('M%s,%s H%s' % (n(cx - 52 * s), n(cy + 28 * s), n(cx + 52 * s)), l(c), 3))
    return o

def flower(cx, cy, c='pink', s=1.0):
    o = [stroke('M%s,%s V%s' % (n(cx), n(cy), n(cy + 22 * s)), l('grass'), 3)]
    for i in range(5):
        a = math.radians(i * 72 - 90)
        o.append(circ(cx + 7 * s * math.cos(a), cy + 7 * s * math.sin(a), 5.5 * s, c, sw=2))
    o.append(circ(cx, cy, 4.5 * s, 'sun', sw=2))
    return o

def window(x, y, w, h, inside='day', frame='white', curtain=None):
    o = [rect(x - 10, y - 10, w + 20, h + 20, frame, rx=14, sw=4)]
    if inside == 'day':
        o.append(rect(x, y, w, h, 'skylight', rx=6, sw=3, fill='url(#winsky)'))
        o += cloud(x + w * 0.35, y + h * 0.35, s=w / 420.0)
        o.append(path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s V%s H%s Z' % (n(x), n(y + h * 0.78), n(x + w * 0.3), n(y + h * 0.6), n(x + w * 0.55), n(y + h * 0.74),
                                                                    n(x + w * 0.8), n(y + h * 0.62), n(x + w), n(y + h * 0.72), n(y + h), n(x)), None, st=False, fill=f('grass')))
    elif inside == 'night':
        o.append(rect(x, y, w, h, 'navy', rx=6, sw=3))
        o.append(path('M%s,%s a%s,%s 0 1,0 %s,%s a%s,%s 0 1,1 %s,%s Z' % (n(x + w * 0.68), n(y + h * 0.18), n(h * 0.17), n(h * 0.17), n(h * 0.17), n(h * 0.3),
                                                                    n(h * 0.13), n(h * 0.13), n(-h * 0.17), n(-h * 0.3)), 'sun', sw=2))
        for dx, dy in ((0.2, 0.25), (0.4, 0.6), (0.8, 0.7), (0.25, 0.8)):
            o.append(rstar(x + w * dx, y + h * dy, 7, 'sun', sw=1.5))
    o.append(rect(x + w / 2 - 4, y, 8, h, frame, sw=2))
    o.append(rect(x, y + h / 2 - 4, w, 8, frame, sw=2))
    o.append(rect(x - 16, y + h + 6, w + 32, 14, frame, rx=6, sw=3))
    return o

WIN_DEFS = [lin('winsky', [(0, 'sky'), (1, 'skylight')])]

def floorboards(y0, y1, w=1280, c='woodlight', step=160, grad=None):
    o = [rect(-4, y0, w + 8, y1 - y0 + 4, c, sw=3, fill=grad)]
    k = 0
    y = y0 + 44
    while y < y1:
        o.append(stroke('M0,%d H%d' % (y, w), l(c), 3))
        off = (k % 2) * step / 2
        x = off + 40
        while x < w:
            o.append(stroke('M%s,%d V%d' % (n(float(x)), y - 44 + 3, y - 3), l(c), 2.5, op=0.7))
            x += step
        k += 1
        y += 44 + k * 6
    return o

def block(x, y, s, c, mark='star'):
    """toy cube, front face at (x,y) size s"""
    t = s * 0.28
    o = [path('M%s,%s L%s,%s H%s L%s,%s Z' % (n(x), n(y), n(x + t), n(y - t), n(x + s + t), n(x + s), n(y)), c, fill=f('white'), line=l(c)),
         path('M%s,%s L%s,%s V%s L%s,%s Z' % (n(x + s), n(y), n(x + s + t), n(y - t), n(y + s - t), n(x + s), n(y + s)), c, fill=l(c), line=l(c)),
         rect(x, y, s, s, c, rx=s * 0.08)]
    o.append(rect(x + s * 0.12, y + s * 0.12, s * 0.76, s * 0.76, None, rx=s * 0.1, sw=3, line='#FFFFFF', op=0.6))
    cx, cy = x + s / 2, y + s / 2
    if mark == 'star':
        o.append(rstar(cx, cy + s * 0.03, s * 0.28, 'white', sw=2, line=l(c)))
    elif mark == 'heart':
        o.append(path(heart_d(cx, cy - s * 0.08, s * 0.18), 'white', sw=2, line=l(c)))
    elif mark == 'circle':
        o.append(circ(cx, cy, s * 0.22, 'white', sw=2, line=l(c)))
    elif mark == 'moon':
        o.append(path('M%s,%s a%s,%s 0 1,0 %s,%s a%s,%s 0 1,1 %s,%s Z' % (n(cx + s * 0.06), n(cy - s * 0.26), n(s * 0.26), n(s * 0.26), n(0), n(s * 0.52), n(s * 0.2), n(s * 0.2), n(0), n(-s * 0.52)), 'white', sw=2, line=l(c)))
    elif mark == 'tri':
        o.append(poly([(cx, cy - s * 0.24), (cx + s * 0.26, cy + s * 0.2), (cx - s * 0.26, cy + s * 0.2)], 'white', sw=2, line=l(c)))
    return o

def ball(cx, cy, r, cols=('coral', 'sun', 'blue')):
    o = [circ(cx, cy, r, 'white', sw=3, line=l('stone'))]
    o.append(path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx), n(cy - r), n(cx - r * 1.05), n(cy), n(cx), n(cy + r), n(cx - r * 0.45), n(cy), n(cx), n(cy - r)), cols[0], sw=2))
    o.append(path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx), n(cy - r), n(cx + r * 1.05), n(cy), n(cx), n(cy + r), n(cx + r * 0.45), n(cy), n(cx), n(cy - r)), cols[1], sw=2))
    o.append(path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx - r * 0.14), n(cy - r * 0.98), n(cx), n(cy), n(cx - r * 0.14), n(cy + r * 0.98), n(cx + r * 0.14), n(cy), n(cx - r * 0.14), n(cy - r * 0.98)), cols[2], sw=2))
    o.append(circ(cx, cy, r, None, sw=3, line=l('stone')))
    o.append(ell(cx - r * 0.35, cy - r * 0.45, r * 0.22, r * 0.12, None, st=False, fill='#FFFFFF', op=0.7))
    return o

def teddy(cx, cy, s=1.0, c='wood', snout='woodlight', bow='coral', patch=False):
    """sitting bear, cy = centre of body"""
    o = []
    o += [ell(cx - 30 * s, cy + 36 * s, 16 * s, 12 * s, c), ell(cx + 30 * s, cy + 36 * s, 16 * s, 12 * s, c)]
    o += [ell(cx - 30 * s, cy + 37 * s, 8 * s, 6 * s, snout, sw=2), ell(cx + 30 * s, cy + 37 * s, 8 * s, 6 * s, snout, sw=2)]
    o += [ell(cx - 34 * s, cy - 2 * s, 11 * s, 20 * s, c), ell(cx + 34 * s, cy - 2 * s, 11 * s, 20 * s, c)]
    o.append(ell(cx, cy + 8 * s, 32 * s, 36 * s, c))
    o.append(ell(cx, cy + 14 * s, 18 * s, 20 * s, snout, sw=2))
    hy = cy - 44 * s
    o += [circ(cx - 24 * s, hy - 22 * s, 11 * s, c), circ(cx + 24 * s, hy - 22 * s, 11 * s, c)]
    o += [circ(cx - 24 * s, hy - 22 * s, 5 * s, snout, sw=2), circ(cx + 24 * s, hy - 22 * s, 5 * s, snout, sw=2)]
    o.append(circ(cx, hy, 30 * s, c))
    o.append(ell(cx, hy + 10 * s, 13 * s, 10 * s, snout, sw=2))
    o.append(ell(cx, hy + 5 * s, 5 * s, 3.5 * s, 'ink', st=False))
    o.append(stroke('M%s,%s q%s,%s %s,0' % (n(cx - 5 * s), n(hy + 12 * s), n(5 * s), n(5 * s), n(10 * s)), f('ink'), 2))
    o += [circ(cx - 11 * s, hy - 4 * s, 3.2 * s, 'ink', st=False), circ(cx + 11 * s, hy - 4 * s, 3.2 * s, 'ink', st=False)]
    if bow:
        o += [poly([(cx, hy + 30 * s), (cx - 13 * s, hy + 22 * s), (cx - 13 * s, hy + 38 * s)], bow, sw=2),
              poly([(cx, hy + 30 * s), (cx + 13 * s, hy + 22 * s), (cx + 13 * s, hy + 38 * s)], bow, sw=2), circ(cx, hy + 30 * s, 4 * s, bow, sw=2)]
    if patch:
        o.append(rect(cx + 8 * s, cy - 4 * s, 14 * s, 12 * s, 'stone', rx=2, sw=2))
        o.append(stroke('M%s,%s l%s,%s M%s,%s l%s,%s' % (n(cx + 10 * s), n(cy - 2 * s), n(10 * s), n(8 * s), n(cx + 20 * s), n(cy - 2 * s), n(-10 * s), n(8 * s)), l('stone'), 2))
    return o

def duck(cx, cy, s=1.0, c='sun'):
    o = [path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx - 34 * s), n(cy), n(cx - 40 * s), n(cy + 30 * s), n(cx), n(cy + 30 * s),
                                                                n(cx + 38 * s), n(cy + 30 * s), n(cx + 34 * s), n(cy - 4 * s), n(cx), n(cy + 4 * s), n(cx - 34 * s), n(cy)), c)]
    o.append(circ(cx + 14 * s, cy - 18 * s, 20 * s, c))
    o.append(path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx + 30 * s), n(cy - 20 * s), n(cx + 50 * s), n(cy - 16 * s), n(cx + 46 * s), n(cy - 10 * s), n(cx + 40 * s), n(cy - 6 * s), n(cx + 30 * s), n(cy - 10 * s)), 'orange', sw=2))
    o.append(circ(cx + 20 * s, cy - 22 * s, 3.5 * s, 'ink', st=False))
    o.append(path('M%s,%s Q%s,%s %s,%s' % (n(cx - 18 * s), n(cy + 8 * s), n(cx - 4 * s), n(cy + 22 * s), n(cx + 12 * s), n(cy + 10 * s)), None, sw=3, line=l(c)))
    return o

def rocket(cx, cy, s=1.0, body='white', fin='coral', win='blue'):
    o = [path('M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z' % (n(cx - 22 * s), n(cy + 30 * s), n(cx - 44 * s), n(cy + 40 * s), n(cx - 40 * s), n(cy + 62 * s), n(cx - 18 * s), n(cy + 52 * s), n(cx - 22 * s), n(cy + 30 * s)), fin),
         path('M%s,%s Q%s,%s %s,%s L%s,%s L%s,%s Z' % (n(cx + 22 * s), n(cy + 30 * s), n(cx + 44 * s), n(cy + 40 * s), n(cx + 40 * s), n(cy + 62 * s), n(cx + 18 * s), n(cy + 52 * s), n(cx + 22 * s), n(cy + 30 * s)), fin),
         path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx + 24 * s), n(cy + 56 * s), n(cx + 34 * s), n(cy - 20 * s), n(cx), n(cy - 60 * s), n(cx - 34 * s), n(cy - 20 * s), n(cx - 24 * s), n(cy + 56 * s)), body, line=l('stone')),
         circ(cx, cy - 6 * s, 13 * s, win), circ(cx - 4 * s, cy - 10 * s, 4 * s, None, st=False, fill='#FFFFFF', op=0.7),
         path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx - 14 * s), n(cy - 44 * s), n(cx), n(cy - 64 * s), n(cx + 14 * s), n(cy - 44 * s), n(cx), n(cy - 48 * s), n(cx - 14 * s), n(cy - 44 * s)), fin, sw=2),
         path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx - 14 * s), n(cy + 58 * s), n(cx), n(cy + 92 * s), n(cx + 14 * s), n(cy + 58 * s), n(cx), n(cy + 64 * s), n(cx - 14 * s), n(cy + 58 * s)), 'orange', sw=2),
         path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx - 7 * s), n(cy + 60 * s), n(cx), n(cy + 78 * s), n(cx + 7 * s), n(cy + 60 * s), n(cx), n(cy + 62 * s), n(cx - 7 * s), n(cy + 60 * s)), 'sun', sw=1.5)]
    return o

def car(cx, cy, s=1.0, c='coral', win='skylight'):
    """toy car, cy = wheel centre line"""
    o = [path('M%s,%s V%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s H%s Q%s,%s %s,%s L%s,%s Q%s,%s %s,%s V%s Q%s,%s %s,%s H%s Q%s,%s %s,%s Z' % (
        n(cx - 60 * s), n(cy), n(cy - 20 * s), n(cx - 60 * s), n(cy - 28 * s), n(cx - 50 * s), n(cy - 30 * s), n(cx - 30 * s), n(cy - 32 * s),
        n(cx - 24 * s), n(cy - 56 * s), n(cx - 10 * s), n(cy - 56 * s), n(cx + 18 * s), n(cx + 28 * s), n(cy - 56 * s), n(cx + 34 * s), n(cy - 34 * s),
        n(cx + 52 * s), n(cy - 30 * s), n(cx + 60 * s), n(cy - 28 * s), n(cx + 60 * s), n(cy - 18 * s), n(cy), n(cx + 60 * s), n(cy + 4 * s), n(cx + 54 * s), n(cy + 4 * s),
        n(cx - 54 * s), n(cx - 60 * s), n(cy + 4 * s), n(cx - 60 * s), n(cy)), c)]
    o.append(path('M%s,%s L%s,%s Q%s,%s %s,%s H%s Q%s,%s %s,%s Z' % (n(cx - 20 * s), n(cy - 33 * s), n(cx - 16 * s), n(cy - 46 * s), n(cx - 14 * s), n(cy - 50 * s), n(cx - 8 * s), n(cy - 50 * s),
                                                              n(cx + 16 * s), n(cx + 22 * s), n(cy - 50 * s), n(cx + 26 * s), n(cy - 34 * s)), win, sw=2.5))
    o.append(stroke('M%s,%s V%s' % (n(cx + 3 * s), n(cy - 50 * s), n(cy - 33 * s)), l(c), 3))
    o.append(circ(cx + 52 * s, cy - 20 * s, 5 * s, 'sun', sw=2))
    for wx in (-34, 34):
        o.append(circ(cx + wx * s, cy + 2 * s, 15 * s, 'ink'))
        o.append(circ(cx + wx * s, cy + 2 * s, 6 * s, 'silver', sw=2))
    return o

def bunting(x0, x1, y, sag, cols, k=None):
    o = [stroke('M%d,%d Q%d,%d %d,%d' % (x0, y, (x0 + x1) / 2, y + sag * 2, x1, y), l('wood'), 3)]
    k = k or int((x1 - x0) / 70)
    for i in range(k):
        t = (i + 0.5) / k
        x = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * (x0 + x1) / 2 + t * t * x1
        yy = (1 - t) ** 2 * y + 2 * (1 - t) * t * (y + sag * 2) + t * t * y
        c = cols[i % len(cols)]
        o.append(poly([(x - 22, yy - 2), (x + 22, yy - 2), (x, yy + 40)], c, sw=3))
    return o

def shelf(x, y, w, c='wood'):
    return [rect(x, y, w, 16, c, rx=4), path('M%s,%s h14 l-10,22 h-4 Z' % (n(x + 24), n(y + 16)), c, sw=3),
            path('M%s,%s h14 l-4,22 h-4 Z' % (n(x + w - 38), n(y + 16)), c, sw=3)]

def rug(cx, cy, rx, ry, c='mint', c2='sun'):
    return [ell(cx, cy, rx, ry, c, sw=4), ell(cx, cy, rx * 0.78, ry * 0.72, None, sw=5, line=f(c2)), ell(cx, cy, rx * 0.5, ry * 0.44, None, sw=4, line=l(c))]

def plant_pot(cx, base, s=1.0, pot='orange', leaves='grass'):
    o = []
    for a, ln_ in ((-40, 60), (-15, 74), (12, 70), (38, 58), (-62, 46), (60, 44)):
        r = math.radians(a - 90)
        ex, ey = cx + ln_ * s * math.cos(r), base - 52 * s + ln_ * s * math.sin(r)
        mx, my = cx + ln_ * 0.5 * s * math.cos(r) - 8 * s * math.sin(r), base - 52 * s + ln_ * 0.5 * s * math.sin(r)
        o.append(path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx), n(base - 50 * s), n(mx - 12 * s), n(my - 4 * s), n(ex), n(ey),
                                                            n(mx + 12 * s), n(my + 4 * s), n(cx), n(base - 50 * s)), leaves, sw=2.5))
    o.append(path('M%s,%s H%s L%s,%s Q%s,%s %s,%s H%s Q%s,%s %s,%s Z' % (n(cx - 30 * s), n(base - 54 * s), n(cx + 30 * s), n(cx + 22 * s), n(base - 4 * s),
                                                                 n(cx + 21 * s), n(base), n(cx + 16 * s), n(base), n(cx - 16 * s), n(cx - 21 * s), n(base), n(cx - 22 * s), n(base - 4 * s)), pot))
    o.append(rect(cx - 34 * s, base - 60 * s, 68 * s, 14 * s, pot, rx=5 * s))
    return o

def wall(w, h, top='peach', bottom='cream', gid='wallg'):
    return [rect(0, 0, w, h, None, st=False, fill='url(#%s)' % gid)], lin(gid, [(0, top), (1, bottom)])
