import os, math
OUT = os.environ.get('TOYROOM_ART_OUT', os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'art'))
# palette: name -> (fill, outline)
P = {
 'white':   ('#FFFFFF', '#D9D2C7'),
 'cream':   ('#FFF3DC', '#E5CFA4'),
 'peach':   ('#FFD9B8', '#E6B48C'),
 'sun':     ('#FFD447', '#E0A91B'),
 'orange':  ('#FF9F45', '#D9742A'),
 'coral':   ('#FF6F61', '#D14B40'),
 'pink':    ('#FFA3C4', '#D9779C'),
 'berry':   ('#C5537E', '#9A3560'),
 'purple':  ('#A98BE3', '#7E62BD'),
 'blue':    ('#5AAEF0', '#3680C4'),
 'sky':     ('#A9DEFA', '#78B9DE'),
 'skylight':('#DDF3FF', '#A9DEFA'),
 'navy':    ('#3F5A99', '#2B3F70'),
 'mint':    ('#74D6B4', '#45A886'),
 'grass':   ('#8DCC5A', '#5F9C36'),
 'leaf':    ('#5FA83F', '#417A27'),
 'wood':    ('#C98A52', '#97602F'),
 'woodlight':('#E9B97E', '#C18A4E'),
 'brown':   ('#7B4F2E', '#573519'),
 'stone':   ('#BFC3CC', '#8D929E'),
 'silver':  ('#E6E8EE', '#B3B7C2'),
 'ink':     ('#4A4453', '#2F2B36'),
 'skin1':   ('#FFE0C7', '#E3B392'),
 'skin2':   ('#F2C29A', '#CF976C'),
 'skin3':   ('#C98E62', '#A06A42'),
 'skin4':   ('#8E5C3C', '#6A4027'),
 'hblack':  ('#3A2A24', '#231812'),
 'hbrown':  ('#8A5530', '#64391C'),
 'hblond':  ('#F5C95A', '#D19E2E'),
 'hred':    ('#D2693A', '#A8471F'),
}
PALETTE_NOTES = {
 'white':'paper, plates, highlights','cream':'light walls, cloth, dough','peach':'warm walls',
 'sun':'yellow: sun, stars, cheese','orange':'orange: accents, mango, flames','coral':'red: apples, buttons, tomatoes',
 'pink':'pink: cheeks, dresses, ice cream','berry':'deep pink: bows, berries, shoes','purple':'purple: grapes, toys',
 'blue':'blue: clothes, water, screens','sky':'sky, glass, water','skylight':'pale sky, window light',
 'navy':'dark blue: trousers, night','mint':'mint green: clothes, machines','grass':'grass, leaves',
 'leaf':'darker leaves, lettuce','wood':'wood, tree trunks, floors','woodlight':'light wood, bread, crusts',
 'brown':'dark wood, chocolate, coffee','stone':'grey metal and stone','silver':'light metal, screens frames',
 'ink':'eyes, dark details, tyres','skin1':'skin, light','skin2':'skin, medium light','skin3':'skin, medium dark',
 'skin4':'skin, dark','hblack':'hair, black','hbrown':'hair, brown','hblond':'hair, blond','hred':'hair, red',
}
CHEEK = '#FF8FA3'  # not used; cheeks use pink fill at half opacity

def f(c):
    return P[c][0] if c in P else c
def l(c):
    return P[c][1] if c in P else c

def n(v):
    if isinstance(v, float):
        r = round(v, 1)
        return str(int(r)) if r == int(r) else str(r)
    return str(v)

def attrs(fill=None, line=None, sw=3, op=None, extra=''):
    a = []
    a.append('fill="%s"' % (fill if fill else 'none'))
    if line:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (line, n(sw)))
    if op is not None:
        a.append('opacity="%s"' % n(float(op)))
    if extra:
        a.append(extra)
    return ' '.join(a)

def style(c, sw=3, st=True, fill=None, line=None, op=None):
    fi = fill if fill is not None else (f(c) if c else None)
    li = line if line is not None else (l(c) if (c and st) else None)
    if st is False:
        li = None
    return attrs(fi, li, sw, op)

def rect(x, y, w, h, c, rx=0, sw=3, st=True, fill=None, line=None, op=None):
    r = ' rx="%s"' % n(rx) if rx else ''
    return '<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (n(x), n(y), n(w), n(h), r, style(c, sw, st, fill, line, op))

def circ(cx, cy, r, c, sw=3, st=True, fill=None, line=None, op=None):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (n(cx), n(cy), n(r), style(c, sw, st, fill, line, op))

def ell(cx, cy, rx, ry, c, sw=3, st=True, fill=None, line=None, op=None):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (n(cx), n(cy), n(rx), n(ry), style(c, sw, st, fill, line, op))

def path(d, c, sw=3, st=True, fill=None, line=None, op=None):
    return '<path d="%s" %s/>' % (d, style(c, sw, st, fill, line, op))

def poly(pts, c, sw=3, st=True, fill=None, line=None, op=None):
    s = ' '.join('%s,%s' % (n(x), n(y)) for x, y in pts)
    return '<polygon points="%s" %s/>' % (s, style(c, sw, st, fill, line, op))

def line_(x1, y1, x2, y2, color, sw=3, op=None):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (n(x1), n(y1), n(x2), n(y2), attrs(None, color, sw, op))

def stroke(d, color, sw=3, op=None):
    """an open path drawn as a line only"""
    return '<path d="%s" %s/>' % (d, attrs(None, color, sw, op))

def g(body, tr=None, op=None):
    if isinstance(body, list):
        body = '\n'.join(body)
    a = ''
    if tr:
        a += ' transform="%s"' % tr
    if op is not None:
        a += ' opacity="%s"' % n(float(op))
    return '<g%s>\n%s\n</g>' % (a, body)

def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (n(float(o)), f(c), (' stop-opacity="%s"' % n(float(op))) if op is not None else '')
                for (o, c, *rest) in stops for op in [rest[0] if rest else None])
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (id_, n(x1), n(y1), n(x2), n(y2), s)

def rad(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (n(float(o)), f(c), (' stop-opacity="%s"' % n(float(op))) if op is not None else '')
                for (o, c, *rest) in stops for op in [rest[0] if rest else None])
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (id_, n(cx), n(cy), n(r), s)

def star_pts(cx, cy, R, r, k=5, rot=-90):
    pts = []
    for i in range(2 * k):
        a = math.radians(rot + i * 180.0 / k)
        rr = R if i % 2 == 0 else r
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts

def rstar(cx, cy, R, c, sw=3, k=5, inner=0.5, fill=None, line=None):
    """a star with rounded joins"""
    return poly(star_pts(cx, cy, R, R * inner, k), c, sw, fill=fill, line=line)

def heart_d(cx, cy, s):
    # heart of width ~2s centred at cx, top dip at cy
    return ('M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z' % (
        n(cx), n(cy + 1.55 * s),
        n(cx - 1.3 * s), n(cy + 0.7 * s), n(cx - 1.25 * s), n(cy - 0.85 * s), n(cx), n(cy - 0.25 * s),
        n(cx + 1.25 * s), n(cy - 0.85 * s), n(cx + 1.3 * s), n(cy + 0.7 * s), n(cx), n(cy + 1.55 * s)))

def rrect_d(x, y, w, h, r):
    return ('M%s,%s H%s Q%s,%s %s,%s V%s Q%s,%s %s,%s H%s Q%s,%s %s,%s V%s Q%s,%s %s,%s Z' % (
        n(x + r), n(y), n(x + w - r), n(x + w), n(y), n(x + w), n(y + r), n(y + h - r), n(x + w), n(y + h), n(x + w - r), n(y + h),
        n(x + r), n(x), n(y + h), n(x), n(y + h - r), n(y + r), n(x), n(y), n(x + r), n(y)))

CATALOG = []  # (relpath, w, h, desc)

def save(rel, w, h, body, desc, defs=None):
    def flat(b):
        out = []
        for e in b:
            if isinstance(e, (list, tuple)):
                out += flat(e)
            else:
                assert len(e) > 1, 'stray character in drawing'
                out.append(e)
        return out
    if isinstance(body, list):
        body = '\n'.join(flat(body))
    full = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h)
    d = ''
    if defs:
        d = '<defs>\n%s\n</defs>\n' % '\n'.join(defs)
    with open(full, 'w') as fh:
        fh.write(head + d + body + '\n</svg>\n')
    CATALOG[:] = [e for e in CATALOG if e[0] != rel]
    CATALOG.append((rel, w, h, desc))
