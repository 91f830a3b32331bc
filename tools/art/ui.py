from lib import *
import chars

def badge(cx, cy, r, c, sw=4):
    return [circ(cx, cy + r * 0.07, r, None, st=False, fill=l(c)),
            circ(cx, cy, r, c, sw=sw),
            ell(cx, cy - r * 0.5, r * 0.6, r * 0.28, None, st=False, fill='#FFFFFF', op=0.3)]

def arrow_left(cx, cy, s, c='white'):
    d = 'M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (
        n(cx - s), n(cy), n(cx - s * 0.1), n(cy - s * 0.8), n(cx - s * 0.1), n(cy - s * 0.35), n(cx + s), n(cy - s * 0.35),
        n(cx + s), n(cy + s * 0.35), n(cx - s * 0.1), n(cy + s * 0.35), n(cx - s * 0.1), n(cy + s * 0.8))
    return [path(d, c, sw=4)]

def house_shape(cx, cy, s, c='white', door='coral'):
    d = 'M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z' % (
        n(cx), n(cy - s), n(cx + s), n(cy - s * 0.05), n(cx + s * 0.7), n(cy - s * 0.05), n(cx + s * 0.7), n(cy + s * 0.8),
        n(cx - s * 0.7), n(cy + s * 0.8), n(cx - s * 0.7), n(cy - s * 0.05))
    d = d.replace(' Z', ' L%s,%s Z' % (n(cx - s), n(cy - s * 0.05)))
    return [path(d, c, sw=4), rect(cx - s * 0.2, cy + s * 0.2, s * 0.4, s * 0.6, door, rx=s * 0.08, sw=3)]

def build():
    # play button 260x260
    o = badge(130, 124, 112, 'sun', sw=5)
    o.append(path('M104,74 Q98,70 98,78 V170 Q98,178 105,174 L182,130 Q188,126 182,122 Z', 'white', sw=5, line=l('orange')))
    save('common/play.svg', 260, 260, o, 'big round yellow play button with a white triangle')
    o = badge(60, 57, 50, 'coral') + [rstar(60, 58, 30, 'sun', sw=3, inner=0.48)]
    save('common/rate.svg', 120, 120, o, 'round red button with a yellow star (rate)')
    o = badge(60, 57, 50, 'blue')
    for (x, y) in ((38, 35), (62, 35), (38, 59), (62, 59)):
        o.append(rect(x, y, 20, 20, 'white', rx=5, sw=3))
    save('common/more.svg', 120, 120, o, 'round blue button with a grid of four white squares (more)')
    o = badge(50, 47, 42, 'mint') + house_shape(50, 48, 24)
    save('common/home.svg', 100, 100, o, 'round mint button with a white house (home)')
    # chooser
    o = badge(50, 47, 42, 'coral') + arrow_left(50, 47, 22)
    save('characters/back.svg', 100, 100, o, 'round red button with a white arrow pointing left (back)')
    o = badge(50, 47, 42, 'pink') + [path(heart_d(50, 42, 18), 'coral', sw=3, fill='#FFFFFF', line=l('pink'))]
    save('characters/main.svg', 100, 100, o, 'round pink button with a white heart (main)')
    o = badge(60, 57, 50, 'sun') + [path(heart_d(60, 54, 12), 'berry', sw=3)]
    o = badge(60, 57, 52, 'orange')
    o.append(circ(60, 57, 44, 'cream', sw=3, st=False))
    o += [g(chars.head('boy2', 0, 0, 30), 'translate(78,62) scale(0.72)'), g(chars.head('boy1', 0, 0, 30), 'translate(44,62) scale(0.78)')]
    grp = {}
    def icon(name, c, kids):
        o = badge(60, 57, 52, c) + [circ(60, 57, 44, 'cream', st=False)]
        if len(kids) == 2:
            o += [g(chars.head(kids[1], 0, 0, 30), 'translate(78,64) scale(0.6)'),
                  g(chars.head(kids[0], 0, 0, 30), 'translate(44,66) scale(0.64)')]
        else:
            o += [g(chars.head(kids[0], 0, 0, 27), 'translate(60,64) scale(1.05)')]
        return o
    save('characters/group-boys.svg', 120, 120, icon('boys', 'blue', ['boy1', 'boy2']), 'round blue badge with the faces of the two boys (boys group)')
    save('characters/group-girls.svg', 120, 120, icon('girls', 'pink', ['girl1', 'girl2']), 'round pink badge with the faces of the two girls (girls group)')
    save('characters/group-babyboy.svg', 120, 120, icon('bb', 'sky', ['babyboy']), 'round pale blue badge with the baby boy face')
    save('characters/group-babygirl.svg', 120, 120, icon('bg', 'berry', ['babygirl']), 'round deep pink badge with the baby girl face')
    # grid panel 600x400
    o = [rect(10, 16, 580, 376, None, rx=36, st=False, fill=l('woodlight')),
         rect(10, 8, 580, 376, 'woodlight', rx=36, sw=4),
         rect(30, 28, 540, 336, 'cream', rx=24, sw=3)]
    for r_ in range(2):
        for c_ in range(3):
            o.append(rect(52 + c_ * 170, 48 + r_ * 158, 156, 140, 'white', rx=20, sw=3))
    for (x, y) in ((28, 26), (572, 26), (28, 366), (572, 366)):
        o.append(circ(x, y, 9, 'sun', sw=3))
    save('characters/grid-panel.svg', 600, 400, o, 'family chooser panel: light wood frame, cream inside, six white rounded cells (3 x 2)')
    # item button frames
    o = [rect(6, 10, 108, 106, None, rx=22, st=False, fill=l('sky')), rect(6, 6, 108, 106, 'white', rx=22, sw=4, line=l('sky'))]
    save('wardrobe/item-frame.svg', 120, 120, o, 'wardrobe item button frame: white rounded square with a pale blue edge')
    o = [rect(6, 10, 108, 106, None, rx=22, st=False, fill=l('sun')), rect(6, 6, 108, 106, 'cream', rx=22, sw=5, line=f('sun')),
         rect(12, 12, 96, 94, None, rx=17, sw=3, line=l('sun'))]
    save('wardrobe/item-frame-selected.svg', 120, 120, o, 'wardrobe item button frame, chosen look: cream with a yellow edge')

if __name__ == '__main__':
    build()
