from lib import *
import math

def tube(d, c, w=11, sw=3):
    """an outlined round tube along an open path"""
    return [stroke(d, l(c), w + 2 * sw), stroke(d, f(c), w)]

def eyes(cx, cy, sp=11, ry=4.6, rx=3.6):
    o = []
    for s in (-1, 1):
        x = cx + s * sp
        o.append(ell(x, cy, rx, ry, None, st=False, fill=f('ink')))
        o.append(circ(x + 1.2, cy - 1.6, 1.4, None, st=False, fill='#FFFFFF'))
    return o

def cheeks(cx, cy, sp=19, rx=5, ry=3.4):
    return [ell(cx - sp, cy, rx, ry, None, st=False, fill=f('pink'), op=0.7),
            ell(cx + sp, cy, rx, ry, None, st=False, fill=f('pink'), op=0.7)]

def smile(cx, cy, w=6, d=6, sw=2.6):
    return [stroke('M%s,%s Q%s,%s %s,%s' % (n(cx - w), n(cy), n(cx), n(cy + d), n(cx + w), n(cy)), f('ink'), sw)]

def face(cx, cy, r, skin):
    o = []
    o += eyes(cx, cy + r * 0.13, sp=r * 0.37, ry=r * 0.155, rx=r * 0.12)
    o += cheeks(cx, cy + r * 0.43, sp=r * 0.62, rx=r * 0.17, ry=r * 0.115)
    o.append(stroke('M%s,%s q%s,%s %s,0' % (n(cx - r * 0.06), n(cy + r * 0.33), n(r * 0.06), n(r * 0.07), n(r * 0.12)), l(skin), 2.2))
    o += smile(cx, cy + r * 0.47, w=r * 0.2, d=r * 0.2, sw=max(2.2, r * 0.085))
    return o

# ---- the faces the platform shows over a pose's own face, as the member's life goes on
EXPRESSIONS = {
 'blink': 'eyes shut for a blink, the usual smile',
 'happy': 'happy: eyes curved up, a wide open smile',
 'lifted': 'lifted up: eyes wide with raised brows, a round open mouth of delight',
 'asleep': 'asleep: eyes shut, a small relaxed mouth, rosy cheeks',
 'chew': 'chewing, mouth open: a wide open mouth with a pink tongue',
 'munch': 'chewing, mouth shut: puffed cheeks, a wavy closed mouth',
}

def shut_eyes(cx, ey, sp, rx, ry, sw, up=False):
    """two eyes drawn as short arcs: shut and calm (down) or laughing (up)"""
    o = []
    for s_ in (-1, 1):
        x = cx + s_ * sp
        bend = -ry * 1.3 if up else ry * 1.1
        o.append(stroke('M%s,%s Q%s,%s %s,%s' % (n(x - rx * 1.4), n(ey), n(x), n(ey + bend), n(x + rx * 1.4), n(ey)), f('ink'), sw))
    return o

def open_mouth(cx, my, w, h, sw):
    """an open mouth: dark inside, a pink tongue at the bottom"""
    return [ell(cx, my, w, h, None, st=False, fill=f('ink')),
            ell(cx, my + h * 0.45, w * 0.62, h * 0.42, None, st=False, fill=f('pink'))]

def face_of(cx, cy, r, skin, expr):
    """the face of `expr` (a key of EXPRESSIONS), in the same place as face()"""
    ey = cy + r * 0.13
    sp, rx, ry = r * 0.37, r * 0.12, r * 0.155
    sw = max(2.2, r * 0.085)
    my = cy + r * 0.47
    nose = stroke('M%s,%s q%s,%s %s,0' % (n(cx - r * 0.06), n(cy + r * 0.33), n(r * 0.06), n(r * 0.07), n(r * 0.12)), l(skin), 2.2)
    o = []
    if expr == 'blink':
        o += shut_eyes(cx, ey, sp, rx, ry, sw)
        o += cheeks(cx, cy + r * 0.43, sp=r * 0.62, rx=r * 0.17, ry=r * 0.115)
        o.append(nose)
        o += smile(cx, my, w=r * 0.2, d=r * 0.2, sw=sw)
    elif expr == 'happy':
        o += shut_eyes(cx, ey, sp, rx, ry, sw, up=True)
        o += cheeks(cx, cy + r * 0.43, sp=r * 0.62, rx=r * 0.19, ry=r * 0.13)
        o.append(nose)
        w, d = r * 0.27, r * 0.26
        o.append(path('M%s,%s Q%s,%s %s,%s Z' % (n(cx - w), n(my - r * 0.02), n(cx), n(my + d * 2), n(cx + w), n(my - r * 0.02)), None, st=False, fill=f('ink')))
        o.append(ell(cx, my + d * 0.72, w * 0.45, d * 0.28, None, st=False, fill=f('pink')))
    elif expr == 'lifted':
        o += eyes(cx, ey, sp=sp, ry=ry * 1.25, rx=rx * 1.2)
        for s_ in (-1, 1):
            x = cx + s_ * sp
            o.append(stroke('M%s,%s Q%s,%s %s,%s' % (n(x - rx * 1.3), n(ey - ry * 2.0), n(x), n(ey - ry * 2.9), n(x + rx * 1.3), n(ey - ry * 2.0)), l(skin), sw * 0.9))
        o += cheeks(cx, cy + r * 0.43, sp=r * 0.62, rx=r * 0.17, ry=r * 0.115)
        o += open_mouth(cx, my + r * 0.08, r * 0.14, r * 0.17, sw)
    elif expr == 'asleep':
        o += shut_eyes(cx, ey + ry * 0.4, sp, rx, ry, sw)
        o += cheeks(cx, cy + r * 0.43, sp=r * 0.62, rx=r * 0.19, ry=r * 0.13)
        o.append(ell(cx, my + r * 0.06, r * 0.07, r * 0.06, None, st=False, fill=f('ink')))
    elif expr == 'chew':
        o += eyes(cx, ey, sp=sp, ry=ry, rx=rx)
        o += cheeks(cx, cy + r * 0.43, sp=r * 0.62, rx=r * 0.17, ry=r * 0.115)
        o += open_mouth(cx, my + r * 0.08, r * 0.2, r * 0.16, sw)
    elif expr == 'munch':
        o += shut_eyes(cx, ey, sp, rx, ry, sw, up=True)
        o += cheeks(cx, cy + r * 0.45, sp=r * 0.58, rx=r * 0.23, ry=r * 0.17)
        w = r * 0.2
        o.append(stroke('M%s,%s q%s,%s %s,0 q%s,%s %s,0' % (n(cx - w), n(my + r * 0.08), n(w / 2), n(-r * 0.08), n(w), n(w / 2), n(r * 0.08), n(w)), f('ink'), sw))
    else:
        raise ValueError(expr)
    return o

def head_base(cx, cy, r, skin):
    return [circ(cx - r, cy + r * 0.12, r * 0.23, skin), circ(cx + r, cy + r * 0.12, r * 0.23, skin),
            circ(cx, cy, r, skin)]

# ---- hair styles: each returns (back, front)
def hair_spiky(cx, cy, r, c):
    pts = []
    steps = 10
    for i in range(steps + 1):
        a = math.radians(180 + i * 180.0 / steps)
        rr = r + (11 if i % 2 == 1 else 3)
        pts.append((cx + rr * math.cos(a), cy - 4 + rr * math.sin(a) * 1.0))
    d = 'M%s,%s ' % (n(cx - r - 2), n(cy + 4))
    d += ' '.join('L%s,%s' % (n(x), n(y)) for x, y in pts)
    d += ' L%s,%s' % (n(cx + r + 2), n(cy + 4))
    # fringe back to the left, wavy
    d += ' Q%s,%s %s,%s' % (n(cx + r - 2), n(cy - 10), n(cx + r * 0.62), n(cy - r * 0.42))
    k = 4
    x0 = cx + r * 0.62
    x1 = cx - r * 0.7
    for i in range(k):
        xa = x0 + (x1 - x0) * (i + 0.5) / k
        xb = x0 + (x1 - x0) * (i + 1) / k
        d += ' Q%s,%s %s,%s' % (n(xa), n(cy - r * 0.18), n(xb), n(cy - r * 0.45))
    d += ' Q%s,%s %s,%s Z' % (n(cx - r + 1), n(cy - 8), n(cx - r - 2), n(cy + 4))
    return [], [path(d, c)]

def hair_curly(cx, cy, r, c):
    o = []
    rr = r * 0.36
    for i in range(11):
        a = math.radians(170 + i * 20)
        o.append(circ(cx + (r - 1) * math.cos(a), cy - 3 + (r - 1) * math.sin(a), rr, c))
    for i in range(4):
        x = cx - r * 0.5 + i * r * 0.33
        o.append(circ(x, cy - r * 0.52, rr * 0.85, c))
    o.append(ell(cx, cy - r * 0.68, r * 0.92, r * 0.36, None, st=False, fill=f(c)))
    return [], o

def hair_pigtails(cx, cy, r, c, bow='berry'):
    back = []
    for s in (-1, 1):
        back.append(ell(cx + s * (r + 9), cy + 6, r * 0.36, r * 0.56, c))
    d = ('M%s,%s C%s,%s %s,%s %s,%s ' % (n(cx - r - 2), n(cy + 6), n(cx - r - 4), n(cy - r * 1.45), n(cx + r + 4), n(cy - r * 1.45), n(cx + r + 2), n(cy + 6)) +
         'Q%s,%s %s,%s ' % (n(cx + r - 4), n(cy - r * 0.3), n(cx + r * 0.35), n(cy - r * 0.5)) +
         'Q%s,%s %s,%s ' % (n(cx - r * 0.1), n(cy - r * 0.3), n(cx - r * 0.35), n(cy - r * 0.36)) +
         'Q%s,%s %s,%s Z' % (n(cx - r + 2), n(cy - r * 0.35), n(cx - r - 2), n(cy + 6)))
    front = [path(d, c)]
    for s in (-1, 1):
        bx, by = cx + s * (r - 1), cy - r * 0.45
        front.append(path('M%s,%s L%s,%s L%s,%s Z' % (n(bx), n(by), n(bx - 9), n(by - 7), n(bx - 9), n(by + 7)), bow))
        front.append(path('M%s,%s L%s,%s L%s,%s Z' % (n(bx), n(by), n(bx + 9), n(by - 7), n(bx + 9), n(by + 7)), bow))
        front.append(circ(bx, by, 3.6, bow))
    return back, front

def hair_puffs(cx, cy, r, c, band='purple'):
    back = [circ(cx - r * 0.72, cy - r * 0.92, r * 0.5, c), circ(cx + r * 0.72, cy - r * 0.92, r * 0.5, c)]
    d = ('M%s,%s C%s,%s %s,%s %s,%s ' % (n(cx - r - 1), n(cy + 2), n(cx - r - 2), n(cy - r * 1.35), n(cx + r + 2), n(cy - r * 1.35), n(cx + r + 1), n(cy + 2)) +
         'Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx + r * 0.8), n(cy - r * 0.55), n(cx), n(cy - r * 0.52), n(cx - r * 0.8), n(cy - r * 0.55), n(cx - r - 1), n(cy + 2)))
    front = [path(d, c)]
    front += tube('M%s,%s Q%s,%s %s,%s' % (n(cx - r * 0.86), n(cy - r * 0.5), n(cx), n(cy - r * 1.12), n(cx + r * 0.86), n(cy - r * 0.5)), band, w=5, sw=2)
    return back, front

def hair_tuft(cx, cy, r, c):
    d = 'M%s,%s q%s,%s %s,%s q%s,%s %s,%s' % (n(cx - 3), n(cy - r + 3), n(2), n(-12), n(11), n(-9), n(5), n(3), n(-1), n(7))
    return [], [path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx - r * 0.55), n(cy - r * 0.72), n(cx), n(cy - r * 1.12), n(cx + r * 0.55), n(cy - r * 0.72), n(cx), n(cy - r * 0.8), n(cx - r * 0.55), n(cy - r * 0.72)), c),
                stroke(d, l(c), 6), stroke(d, f(c), 3)]

def bow_on(cx, cy, c, s=1.0):
    o = [path('M%s,%s L%s,%s L%s,%s Z' % (n(cx), n(cy), n(cx - 11 * s), n(cy - 8 * s), n(cx - 11 * s), n(cy + 8 * s)), c),
         path('M%s,%s L%s,%s L%s,%s Z' % (n(cx), n(cy), n(cx + 11 * s), n(cy - 8 * s), n(cx + 11 * s), n(cy + 8 * s)), c),
         circ(cx, cy, 4 * s, c)]
    return o

HAIR = {'spiky': hair_spiky, 'curly': hair_curly, 'pigtails': hair_pigtails, 'puffs': hair_puffs, 'tuft': hair_tuft}

KIDS = {
 'boy1':  dict(kind='boy', skin='skin1', hair='spiky', hc='hblond', top='blue', emblem='star', pants='navy', shoes='coral'),
 'boy2':  dict(kind='boy', skin='skin3', hair='curly', hc='hblack', top='mint', emblem='stripes', pants='brown', shoes='orange'),
 'girl1': dict(kind='girl', skin='skin2', hair='pigtails', hc='hred', top='pink', emblem='collar', pants=None, shoes='berry'),
 'girl2': dict(kind='girl', skin='skin4', hair='puffs', hc='hblack', top='sun', emblem='dots', pants=None, shoes='purple'),
 'babyboy': dict(kind='baby', skin='skin2', hair='tuft', hc='hbrown', top='sky', emblem='duck', shoes=None, bow=None),
 'babygirl': dict(kind='baby', skin='skin3', hair='tuft', hc='hblack', top='pink', emblem='heart', shoes=None, bow='berry'),
}

def head(k, cx, cy, r):
    """back hair, head, face, front hair for kid k"""
    K = KIDS[k]
    fn = HAIR[K['hair']]
    back, front = fn(cx, cy, r, K['hc'])
    o = back + head_base(cx, cy, r, K['skin']) + face(cx, cy, r, K['skin']) + front
    if K.get('bow'):
        o += bow_on(cx + r * 0.45, cy - r * 0.85, K['bow'], r / 27.0)
    return o

def head_over(k, cx, cy, r, expr):
    """the head of kid k with the face `expr`, to be drawn over a pose's own head: everything
    in front of the head is drawn again, the hair behind it is left to the pose"""
    K = KIDS[k]
    _, front = HAIR[K['hair']](cx, cy, r, K['hc'])
    o = head_base(cx, cy, r, K['skin']) + face_of(cx, cy, r, K['skin'], expr) + front
    if K.get('bow'):
        o += bow_on(cx + r * 0.45, cy - r * 0.85, K['bow'], r / 27.0)
    return o

# Where each kid's head is in its pose pictures (both poses alike): frame width, head centre,
# radius.  A face picture is the top of the pose frame, down to just under the chin.
HEADS = {'boy': (110, 55, 48, 30), 'girl': (110, 55, 48, 30), 'baby': (90, 45, 38, 27)}

def face_frame(k):
    w, cx, cy, r = HEADS[KIDS[k]['kind']]
    return w, int(round(cy + r * 1.3))

def emblem(K, cx, cy, x0, x1, y0, y1):
    e = K['emblem']
    o = []
    if e == 'star':
        o.append(rstar(cx, cy, 9, 'sun', sw=2))
    elif e == 'stripes':
        for y in range(int(y0) + 8, int(y1) - 4, 12):
            o.append(rect(x0 + 2, y, x1 - x0 - 4, 5, None, st=False, fill='#FFFFFF', op=0.85))
    elif e == 'collar':
        o.append(path('M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z' % (n(cx - 14), n(y0 + 1), n(cx - 12), n(y0 + 12), n(cx), n(y0 + 8), n(cx + 12), n(y0 + 12), n(cx + 14), n(y0 + 1)), 'white', sw=2))
    elif e == 'dots':
        for (dx, dy) in ((-12, 16), (8, 22), (-4, 36), (14, 44), (-16, 50), (2, 58)):
            o.append(circ(cx + dx, y0 + dy, 3.5, None, st=False, fill=f('orange')))
    elif e == 'duck':
        o += [ell(cx, cy + 2, 7, 5.5, 'sun', sw=2), circ(cx + 5, cy - 4, 4.5, 'sun', sw=2),
              path('M%s,%s l4,1.5 l-4,1.5 Z' % (n(cx + 9), n(cy - 5)), 'orange', sw=1.5)]
    elif e == 'heart':
        o.append(path(heart_d(cx, cy - 3, 6), 'berry', sw=2))
    return o

# ---------- children (110 wide)
def kid_body(k, pose='stand', arms='down'):
    K = KIDS[k]
    sk, top = K['skin'], K['top']
    cx = 55
    o = []
    sitting = pose == 'sit'
    if K['kind'] == 'boy':
        ty1 = 128 if sitting else 142
        # legs / pants
        if sitting:
            o += [rect(35, 134, 14, 24, K['pants'], rx=5), rect(61, 134, 14, 24, K['pants'], rx=5)]
            o += [ell(41, 160, 12, 7, K['shoes']), ell(69, 160, 12, 7, K['shoes'])]
            o.append(rect(29, 120, 52, 22, K['pants'], rx=10))
        else:
            o.append(path('M33,134 H77 V194 Q77,198 73,198 H61 Q58,198 58,194 V154 H52 V194 Q52,198 49,198 H37 Q33,198 33,194 Z', K['pants']))
            o += [ell(41, 203, 13, 8, K['shoes']), ell(69, 203, 13, 8, K['shoes'])]
    else:  # girl
        ty1 = 132 if sitting else 150
        if sitting:
            o += [rect(37, 134, 12, 24, sk, rx=5), rect(61, 134, 12, 24, sk, rx=5)]
            o += [rect(37, 146, 12, 11, 'white', rx=3, sw=2), rect(61, 146, 12, 11, 'white', rx=3, sw=2)]
            o += [ell(42, 160, 12, 7, K['shoes']), ell(68, 160, 12, 7, K['shoes'])]
        else:
            o += [rect(38, 146, 12, 50, sk, rx=5), rect(60, 146, 12, 50, sk, rx=5)]
            o += [rect(38, 180, 12, 16, 'white', rx=3, sw=2), rect(60, 180, 12, 16, 'white', rx=3, sw=2)]
            o += [ell(42, 202, 12, 7.5, K['shoes']), ell(68, 202, 12, 7.5, K['shoes'])]
    # arms
    if arms == 'up':
        la = 'M33,92 Q22,78 20,62'; ra = 'M77,92 Q88,78 90,62'
        lh, rh = (20, 60), (90, 60)
    elif sitting:
        la = 'M33,92 Q23,108 31,124'; ra = 'M77,92 Q87,108 79,124'
        lh, rh = (32, 125), (78, 125)
    else:
        la = 'M33,92 Q23,110 24,130'; ra = 'M77,92 Q87,110 86,130'
        lh, rh = (24, 132), (86, 132)
    o += tube(la, sk, 10) + tube(ra, sk, 10)
    o += [circ(lh[0], lh[1], 7, sk), circ(rh[0], rh[1], 7, sk)]
    sl = 'M34,90 Q29,97 28,103' if arms != 'up' else 'M34,90 Q29,84 27,80'
    sr = 'M76,90 Q81,97 82,103' if arms != 'up' else 'M76,90 Q81,84 83,80'
    o += tube(sl, top, 13) + tube(sr, top, 13)
    # torso
    if K['kind'] == 'boy':
        o.append(path('M31,92 Q31,80 43,79 H67 Q79,80 79,92 V%d Q79,%d 75,%d H35 Q31,%d 31,%d Z' % (ty1, ty1 + 4, ty1 + 4, ty1 + 4, ty1), top))
        o += emblem(K, cx, 104, 31, 79, 79, ty1)
    else:
        hem = 142 if sitting else 156
        w = 30 if sitting else 31
        o.append(path('M39,79 H71 Q78,80 79,90 L%d,%d Q%d,%d %d,%d H%d Q%d,%d %d,%d L31,90 Q32,80 39,79 Z' % (
            cx + w, hem - 5, cx + w + 1, hem, cx + w - 5, hem, cx - w + 5, cx - w - 1, hem, cx - w, hem - 5), top))
        o += emblem(K, cx, 104, 31, 79, 79, hem)
    o += head(k, cx, 48, 30)
    return o

# ---------- babies (90 wide)
def baby_body(k, pose='stand'):
    K = KIDS[k]
    sk, top = K['skin'], K['top']
    cx = 45
    o = []
    if pose == 'stand':
        o += [rect(26, 96, 16, 22, top, rx=7), rect(48, 96, 16, 22, top, rx=7)]
        o += [ell(33, 119, 10, 6.5, sk), ell(57, 119, 10, 6.5, sk)]
        o += tube('M28,72 Q18,84 19,94', sk, 9) + tube('M62,72 Q72,84 71,94', sk, 9)
        o += [circ(19, 96, 6, sk), circ(71, 96, 6, sk)]
        o += tube('M29,71 Q24,77 23,82', top, 12) + tube('M61,71 Q66,77 67,82', top, 12)
        o.append(path('M32,65 H58 Q68,66 68,78 V98 Q68,108 58,108 H32 Q22,108 22,98 V78 Q22,66 32,65 Z', top))
        o.append(circ(cx, 80, 2.4, 'white', sw=1.5))
        o += emblem(K, cx, 94, 22, 68, 65, 108)
    else:
        o += [ell(28, 98, 13, 9, top), ell(62, 98, 13, 9, top)]
        o += [ell(19, 99, 6, 8, sk), ell(71, 99, 6, 8, sk)]
        o += tube('M28,72 Q18,82 22,90', sk, 9) + tube('M62,72 Q72,82 68,90', sk, 9)
        o += [circ(23, 91, 6, sk), circ(67, 91, 6, sk)]
        o += tube('M29,71 Q24,77 23,82', top, 12) + tube('M61,71 Q66,77 67,82', top, 12)
        o.append(path('M32,65 H58 Q68,66 68,78 V90 Q68,100 58,100 H32 Q22,100 22,90 V78 Q22,66 32,65 Z', top))
        o.append(circ(cx, 79, 2.4, 'white', sw=1.5))
        o += emblem(K, cx, 89, 22, 68, 65, 100)
    o += head(k, cx, 38, 27)
    return o

NAMES = {'boy1': 'boy one: light skin, blond spiky hair, blue shirt with a yellow star, navy trousers, red shoes',
         'boy2': 'boy two: brown skin, black curly hair, mint striped shirt, brown trousers, orange shoes',
         'girl1': 'girl one: medium skin, red pigtails with deep pink bows, pink dress with white collar, deep pink shoes',
         'girl2': 'girl two: dark skin, black hair in two puffs with a purple headband, yellow dress with orange dots, purple shoes',
         'babyboy': 'baby boy: medium skin, brown hair curl, pale blue onesie with a yellow duck',
         'babygirl': 'baby girl: brown skin, black hair curl with a deep pink bow, pink onesie with a heart'}

def build():
    for k in ('boy1', 'boy2', 'girl1', 'girl2'):
        save('characters/%s-stand.svg' % k, 110, 220, kid_body(k, 'stand'), NAMES[k] + '; standing, front view')
        save('characters/%s-sit.svg' % k, 110, 170, [g(kid_body(k, 'sit'), 'translate(0,0)')], NAMES[k] + '; sitting, front view, hands on knees')
    for k in ('babyboy', 'babygirl'):
        save('characters/%s-stand.svg' % k, 90, 130, baby_body(k, 'stand'), NAMES[k] + '; standing')
        save('characters/%s-sit.svg' % k, 90, 110, baby_body(k, 'sit'), NAMES[k] + '; sitting, legs forward')
    for k in KIDS:
        w, cx, cy, r = HEADS[KIDS[k]['kind']]
        _, h = face_frame(k)
        for expr, what in EXPRESSIONS.items():
            save('characters/%s-face-%s.svg' % (k, expr), w, h, head_over(k, cx, cy, r, expr),
                 NAMES[k].split(':')[0] + ', the head only, ' + what + '; the top of either pose frame, drawn over the pose')

if __name__ == '__main__':
    build()
