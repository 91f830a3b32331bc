from lib import *
from things import *
import math

def title():
    o = []
    defs = [lin('tw', [(0, 'peach'), (1, 'cream')]), lin('tf', [(0, 'woodlight'), (1, 'wood')])] + WIN_DEFS
    o.append(rect(0, 0, 1280, 530, None, st=False, fill='url(#tw)'))
    for y in range(50, 500, 90):
        for x in range(40 + (y // 90 % 2) * 60, 1280, 120):
            o.append(circ(x, y, 7, None, st=False, fill='#FFFFFF', op=0.35))
    o.append(rect(-4, 490, 1288, 40, 'white', sw=3))
    o += floorboards(530, 720, c='woodlight')
    o += bunting(-10, 1290, 18, 30, ['coral', 'sun', 'mint', 'blue', 'pink', 'purple'], k=16)
    o += window(90, 120, 230, 210)
    # rainbow logo (no letters)
    cx, cy = 640, 250
    for i, c in enumerate(['coral', 'orange', 'sun', 'grass', 'blue', 'purple']):
        r = 190 - i * 22
        o.append(path('M%d,%d A%d,%d 0 0,1 %d,%d' % (cx - r, cy, r, r, cx + r, cy), None, sw=22, line=f(c)))
    o += cloud(cx - 190, cy + 6, 0.9) + cloud(cx + 190, cy + 6, 0.9)
    for (x, y, r) in ((470, 80, 16), (820, 70, 20), (640, 28, 14), (900, 170, 12), (380, 160, 12)):
        o.append(rstar(x, y, r, 'sun', sw=3))
    # shelves with toys right
    o += shelf(930, 200, 300)
    o += block(950, 140, 56, 'coral', 'star') + block(1018, 140, 56, 'blue', 'heart') + block(985, 84, 56, 'sun', 'circle')
    o += duck(1160, 176, 0.8)
    o += shelf(930, 370, 300, 'wood')
    o += rocket(1140, 326, 0.7)
    # floor toys
    o += rug(640, 640, 360, 70, 'mint', 'sun')
    o += shadow(300, 600, 110, 14)
    o += shadow(1010, 640, 90, 14)
    o += shadow(430, 690, 80, 10)
    o += plant_pot(60, 520, 1.1)
    return o, defs

# The title's toys that react to a tap, each drawn where it stands in the room and cut out as a
# picture of its own: (file, box left, top, width, height, drawing, description).
def title_toys():
    return (
        ('common/title-blocks.svg', 196, 382, 228, 228,
         block(210, 510, 84, 'blue', 'star') + block(300, 510, 84, 'grass', 'moon') + block(255, 420, 84, 'coral', 'heart'),
         'title toy: a tower of three blocks'),
        ('common/title-ball.svg', 944, 520, 132, 132, ball(1010, 585, 58), 'title toy: a striped ball'),
        ('common/title-car.svg', 370, 604, 140, 100, car(440, 670, 0.9, 'purple'), 'title toy: a purple toy car'),
        ('common/title-teddy.svg', 940, 250, 120, 132, teddy(1000, 334, 0.75), 'title toy: a teddy bear on the shelf'),
    )

def loading():
    defs = [rad('lg', [(0, 'skylight'), (1, 'sky')], r=0.75)]
    o = [rect(0, 0, 1280, 720, None, st=False, fill='url(#lg)')]
    for (x, y, s) in ((160, 140, 1.2), (1100, 110, 1.0), (980, 620, 0.9), (260, 620, 1.0)):
        o += cloud(x, y, s)
    o += block(180, 330, 90, 'coral', 'star') + block(280, 330, 90, 'sun', 'heart') + block(230, 238, 90, 'blue', 'circle')
    o += ball(1030, 380, 64)
    o += rocket(900, 180, 0.8)
    o += duck(380, 560, 1.0)
    o += car(900, 560, 1.0, 'mint')
    for i in range(5):
        o.append(circ(560 + i * 40, 520, 9, ['coral', 'sun', 'grass', 'blue', 'purple'][i], sw=3))
    return o, defs

def loading_ring():
    """the ring of coloured dots growing in size, centred in a 280 x 280 picture"""
    cx = cy = 140
    cols = ['coral', 'orange', 'sun', 'grass', 'mint', 'blue', 'purple', 'pink']
    o = []
    for i in range(12):
        a = math.radians(-90 + i * 30)
        r = 6 + i * 1.6
        o.append(circ(cx + 110 * math.cos(a), cy + 110 * math.sin(a), r, cols[i % len(cols)], sw=3))
    return o

def loading_teddy():
    """the teddy in its white circle, centred in a 160 x 160 picture"""
    cx = cy = 80
    return [circ(cx, cy, 72, 'white', sw=4, line=l('sky'))] + teddy(cx, cy + 10, 0.8)

def menu():
    defs = [lin('ms', [(0, 'sky'), (1, 'skylight')])]
    o = [rect(0, 0, 1280, 720, None, st=False, fill='url(#ms)')]
    o += sun(1160, 90, 46)
    for (x, y, s) in ((150, 90, 1.0), (520, 60, 0.8), (860, 120, 0.9)):
        o += cloud(x, y, s)
    o.append(path('M0,560 Q200,470 420,540 T860,520 T1280,500 V720 H0 Z', 'mint', sw=3))
    # far houses
    for i, (x, c) in enumerate(((120, 'pink'), (300, 'sun'), (980, 'blue'), (1150, 'orange'))):
        o.append(rect(x - 36, 470 + (i % 2) * 10, 72, 70, c, rx=4))
        o.append(poly([(x - 46, 474 + (i % 2) * 10), (x, 432 + (i % 2) * 10), (x + 46, 474 + (i % 2) * 10)], 'coral', sw=3))
        o.append(rect(x - 10, 500 + (i % 2) * 10, 20, 40, 'wood', rx=3))
    o.append(path('M0,600 Q320,540 640,600 T1280,590 V720 H0 Z', 'grass', sw=3))
    for x in range(40, 1280, 110):
        o += flower(x, 650 + (x % 3) * 14, ['pink', 'sun', 'coral', 'purple'][x // 110 % 4], 1.0)
    o += tree(60, 610, 0.8) + tree(1230, 610, 0.85, 'leaf')
    return o, defs

# ---- place cards 260x200
def card(c, inner, sky=True):
    o = [rect(6, 12, 248, 182, None, rx=26, st=False, fill=l(c)),
         rect(6, 6, 248, 182, c, rx=26, sw=4),
         rect(18, 18, 224, 158, 'skylight' if sky else 'cream', rx=18, sw=3, line=l(c))]
    return o + inner

def card_cafe():
    i = [rect(20, 20, 220, 100, 'peach', rx=16, st=False)]
    i += [rect(34, 40, 90, 10, 'wood', rx=3)]
    i += [rect(40, 24, 16, 16, 'coral', rx=3, sw=2), rect(62, 26, 14, 14, 'sun', rx=3, sw=2), rect(84, 22, 20, 18, 'mint', rx=3, sw=2)]
    i += [path('M140,26 h80 l-8,28 h-64 Z', 'coral', sw=3), stroke('M160,26 v26 M180,26 v26 M200,26 v26', '#FFFFFF', 4)]
    i += [rect(28, 110, 204, 62, 'wood', rx=10), rect(22, 100, 216, 16, 'woodlight', rx=6)]
    # cup and cake
    i += [path('M60,64 h36 v22 q0,14 -18,14 q-18,0 -18,-14 Z', 'white', sw=3, line=l('stone')), stroke('M96,72 q12,0 10,10 q-2,8 -10,6', l('stone'), 3),
          stroke('M70,56 q-4,-6 0,-12 M84,56 q-4,-6 0,-12', l('stone'), 2.5)]
    i += [path('M140,100 V78 Q140,70 148,70 H196 Q204,70 204,78 V100 Z', 'pink'), rect(138, 66, 68, 12, 'white', rx=6, sw=2), circ(172, 60, 7, 'coral', sw=2)]
    return card('orange', i, sky=False)

def card_computer():
    i = [rect(20, 20, 220, 110, 'skylight', rx=16, st=False)]
    i += [rect(150, 32, 70, 52, 'white', rx=6, sw=3), rect(158, 40, 54, 36, 'sky', rx=3, sw=2)]
    i += [rect(56, 44, 120, 78, 'ink', rx=10), rect(66, 54, 100, 58, 'blue', rx=5, sw=2)]
    i += [circ(96, 80, 12, 'sun', sw=2), rect(116, 72, 36, 8, 'white', rx=4, st=False), rect(116, 88, 26, 8, 'white', rx=4, st=False)]
    i += [rect(104, 122, 24, 14, 'stone', sw=2), rect(30, 134, 200, 14, 'woodlight', rx=5), rect(70, 140, 96, 10, 'silver', rx=4, sw=2),
          ell(196, 142, 12, 7, 'silver', sw=2)]
    i += [rect(40, 148, 12, 28, 'woodlight', st=False), rect(208, 148, 12, 28, 'woodlight', st=False)]
    return card('blue', i)

def card_court():
    i = [rect(20, 20, 220, 156, 'woodlight', rx=16, st=False)]
    for x in range(34, 220, 40):
        i.append(rect(x, 28, 28, 66, 'wood', rx=6, sw=2, op=0.5))
    i += [rect(40, 100, 180, 70, 'wood', rx=8), rect(34, 92, 192, 16, 'brown', rx=6), rect(100, 114, 60, 40, 'woodlight', rx=6, sw=2)]
    i += [circ(130, 134, 10, 'sun', sw=2)]
    # gavel
    i += [g([rect(-26, -12, 52, 24, 'brown', rx=6), rect(-30, -14, 10, 28, 'woodlight', rx=3, sw=2), rect(20, -14, 10, 28, 'woodlight', rx=3, sw=2),
             rect(-4, 10, 8, 46, 'wood', rx=4, sw=2)], 'translate(180,52) rotate(-35)')]
    return card('brown', i, sky=False)

def card_train():
    i = [path('M20,120 Q90,96 160,118 T240,110 V170 H20 Z', 'grass', st=False)]
    i += [stroke('M24,160 H236', l('stone'), 4)]
    for x in range(30, 240, 18):
        i.append(rect(x, 158, 8, 10, 'wood', st=False))
    i += [rect(40, 86, 110, 64, 'coral', rx=10), rect(54, 96, 34, 28, 'skylight', rx=5, sw=2), rect(98, 96, 34, 28, 'skylight', rx=5, sw=2)]
    i += [rect(150, 64, 60, 86, 'blue', rx=10), rect(160, 74, 40, 30, 'skylight', rx=5, sw=2), rect(168, 36, 18, 30, 'ink', rx=4),
          rect(144, 58, 72, 12, 'navy', rx=5)]
    i += [circ(34, 40, 9, 'white', st=False), circ(48, 34, 12, 'white', st=False)]
    i += cloud(120, 44, 0.4)
    for x in (64, 126, 172, 200):
        i += [circ(x, 152, 12, 'ink'), circ(x, 152, 4, 'silver', sw=1.5)]
    return card('coral', i)

def card_news():
    i = [rect(20, 20, 220, 156, 'navy', rx=16, st=False)]
    i += [rect(40, 30, 180, 80, 'ink', rx=8), rect(48, 38, 164, 64, 'sky', rx=5, sw=2)]
    i += [circ(90, 70, 18, 'sun', sw=2), path('M120,90 L150,56 L180,90 Z', 'grass', sw=2)]
    for y in (52, 64, 76):
        pass
    i += [path('M30,176 V128 Q30,118 40,118 H220 Q230,118 230,128 V176 Z', 'blue'), rect(30, 118, 200, 12, 'sky', rx=5, sw=2)]
    i += [rect(122, 92, 6, 28, 'stone', sw=2), ell(125, 88, 9, 11, 'ink', sw=2), rect(110, 118, 30, 6, 'stone', rx=3, sw=2)]
    i += [rect(60, 146, 140, 10, 'white', rx=5, st=False, op=0.5)]
    return card('navy', i)

def card_park():
    i = [path('M20,118 Q100,98 240,114 V176 H20 Z', 'grass', st=False)]
    i += sun(202, 52, 13)
    i += [g(tree(72, 156, 0.45), None)]
    # slide
    i += [stroke('M150,150 L150,70', l('stone'), 5), stroke('M176,150 L176,70', l('stone'), 5)]
    for y in (90, 110, 130):
        i.append(stroke('M150,%d H176' % y, f('stone'), 4))
    i += [path('M170,70 h12 Q200,110 232,142 l-6,8 Q196,122 170,84 Z', 'coral', sw=3), rect(146, 62, 36, 10, 'sun', rx=4, sw=2)]
    i += flower(110, 150, 'pink', 0.8) + flower(128, 160, 'sun', 0.8)
    return card('grass', i)

def card_house():
    i = [rect(20, 20, 220, 156, 'peach', rx=16, st=False)]
    i += [rect(150, 36, 60, 50, 'navy', rx=4, sw=3, line=f('white')), rstar(166, 52, 6, 'sun', sw=1), circ(194, 50, 8, 'sun', sw=1.5)]
    i += [rect(40, 40, 44, 34, 'white', rx=3, sw=3, line=l('wood')), circ(62, 57, 8, 'coral', sw=2)]
    # bed
    i += [rect(30, 92, 16, 80, 'wood', rx=6), rect(40, 122, 180, 36, 'woodlight', rx=8), rect(214, 112, 14, 60, 'wood', rx=6),
          rect(44, 112, 46, 22, 'white', rx=10, sw=2, line=l('stone')), path('M90,116 H214 V150 H90 Z', 'blue', sw=3),
          stroke('M110,116 V150 M140,116 V150 M170,116 V150', f('sky'), 4)]
    return card('pink', i, sky=False)

def build():
    o, d = title(); save('common/title-background.svg', 1280, 720, o, 'title screen: a toy room (bunting, window, rainbow with stars at the top centre, shelves with blocks, duck and rocket, shadows where the block tower, ball and car stand, and a round rug); the play button sits over the rug centre', d)
    for rel, x, y, w, h, body, what in title_toys():
        save(rel, w, h, g(body, 'translate(%d,%d)' % (-x, -y)), what)
    o, d = loading(); save('common/loading-panel.svg', 1280, 720, o, 'loading panel: pale sky with clouds and toys around the middle, where the ring and the teddy turn', d)
    save('common/loading-ring.svg', 280, 280, loading_ring(), 'loading panel: a ring of coloured dots growing in size (it turns while the game waits)')
    save('common/loading-teddy.svg', 160, 160, loading_teddy(), 'loading panel: a teddy in a white circle (it bobs while the game waits)')
    o, d = menu(); save('common/menu-background.svg', 1280, 720, o, 'picture menu background: sky, sun, clouds, far houses on mint hills, grass with flowers, two trees', d)
    for name, fn, what in (('cafe', card_cafe, 'café: counter, shelf, striped awning, cup and cake'),
                           ('computer', card_computer, 'computer room: monitor on a desk, keyboard and mouse, window'),
                           ('court', card_court, 'court room: wood panels, judge bench, gavel'),
                           ('train', card_train, 'train: a small train on rails over green hills'),
                           ('news', card_news, 'news office: big screen, blue news desk with a microphone'),
                           ('park', card_park, 'park: tree, slide, flowers, sun'),
                           ('house', card_house, 'house: bedroom with a bed, picture and night window')):
        save('common/card-%s.svg' % name, 260, 200, fn(), 'place card, ' + what)

if __name__ == '__main__':
    build()
