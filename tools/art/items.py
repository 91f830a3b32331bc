from lib import *
from things import *
from places import tubeline
import math

def watering_pot():
    return [path('M40,60 Q40,40 70,40 H104 Q128,40 128,60 V104 Q128,112 120,112 H48 Q40,112 40,104 Z', 'blue'),
            tubeline('M44,70 L8,40', 'blue', 10, hi=False), rect(0, 28, 20, 14, 'sky', rx=4, sw=2.5),
            path('M112,48 Q150,44 146,78 Q144,96 124,100', None, sw=12, line=l('blue')), path('M112,48 Q150,44 146,78 Q144,96 124,100', None, sw=6, line=f('blue')),
            ell(84, 40, 30, 7, 'sky', sw=2.5), path(heart_d(84, 68, 12), 'sun', sw=2)]

def spray_can(c='coral'):
    return [rect(20, 10, 30, 20, 'stone', rx=6), rect(26, 2, 18, 12, 'ink', rx=4, sw=2), circ(46, 8, 3, 'ink', st=False),
            rect(12, 28, 46, 112, c, rx=14), rect(12, 60, 46, 44, 'white', sw=3, line=l(c)),
            circ(28, 80, 8, 'sun', sw=2), circ(42, 86, 8, 'blue', sw=2), ell(24, 44, 5, 10, None, st=False, fill='#FFFFFF', op=0.4)]

def feed_bag():
    return [path('M20,30 Q14,80 20,130 Q60,138 100,130 Q106,80 100,30 Z', 'woodlight'),
            path('M20,30 L26,10 L40,24 L54,8 L66,24 L80,8 L92,24 L100,30 Z', 'woodlight', sw=3),
            stroke('M24,32 H96', l('woodlight'), 4),
            ell(60, 84, 26, 22, 'white', sw=2.5, line=l('woodlight'))] + [circ(50 + (i % 3) * 10, 76 + (i // 3) * 10, 4, 'sun', sw=1.5) for i in range(6)]

def mop():
    o = [rect(34, 4, 12, 190, 'wood', rx=5), rect(18, 190, 44, 16, 'stone', rx=6)]
    for i in range(7):
        x = 14 + i * 8.5
        o.append(path('M%s,204 Q%s,232 %s,252' % (n(x + 4), n(x + 2 + (i % 2) * 6), n(x + (i - 3) * 2)), None, sw=9, line=l('cream')))
        o.append(path('M%s,204 Q%s,232 %s,252' % (n(x + 4), n(x + 2 + (i % 2) * 6), n(x + (i - 3) * 2)), None, sw=5, line=f('cream')))
    return o

def axe(head='stone', handle='wood', shape=0):
    o = [rect(44, 20, 14, 156, handle, rx=6)]
    if shape == 0:
        o.append(path('M50,20 H72 Q96,26 98,56 Q96,86 72,88 H50 Z', head))
        o.append(path('M86,28 Q98,56 86,84', None, sw=4, line='#FFFFFF', op=0.7))
    elif shape == 1:
        o.append(path('M50,24 H66 Q96,14 98,46 Q98,76 66,70 H50 Z', head))
        o.append(path('M90,22 Q100,46 88,70', None, sw=4, line='#FFFFFF', op=0.7))
    else:
        o.append(path('M50,22 H70 L98,12 V82 L70,72 H50 Z', head))
        o.append(path('M92,18 V76', None, sw=4, line='#FFFFFF', op=0.7))
        o.append(path('M50,30 L20,44 L50,60 Z', head, sw=3))
    o.append(rect(40, 150, 22, 28, 'coral' if shape == 0 else ('blue' if shape == 1 else 'sun'), rx=8))
    return o

def hammer():
    return [rect(44, 40, 14, 116, 'wood', rx=6), rect(12, 14, 78, 34, 'stone', rx=8), rect(80, 10, 14, 42, 'silver', rx=5, sw=2.5),
            rect(40, 128, 22, 30, 'coral', rx=8)]

def salt():
    return [path('M14,40 Q14,30 24,30 H44 Q54,30 54,40 V100 Q54,108 46,108 H22 Q14,108 14,100 Z', 'white', line=l('stone'), op=0.95),
            path('M16,30 Q16,6 34,6 Q52,6 52,30 Z', 'silver', sw=3), circ(28, 18, 2, 'ink', st=False), circ(40, 18, 2, 'ink', st=False), circ(34, 12, 2, 'ink', st=False),
            rect(18, 60, 32, 44, 'cream', rx=5, st=False)]

def book(opened):
    if not opened:
        return [rect(14, 10, 96, 80, 'blue', rx=8), rect(14, 10, 16, 80, 'navy', rx=6), rect(104, 14, 8, 72, 'white', rx=3, sw=2, line=l('stone')),
                rstar(68, 50, 18, 'sun', sw=2.5)]
    o = [path('M90,20 Q50,6 10,16 V96 Q50,86 90,100 Z', 'white', line=l('stone')),
         path('M90,20 Q130,6 170,16 V96 Q130,86 90,100 Z', 'white', line=l('stone')),
         path('M6,96 Q50,86 90,104 Q130,86 174,96 V104 Q130,96 90,110 Q50,96 6,104 Z', 'blue', sw=3)]
    for y in (40, 52, 64, 76):
        o.append(stroke('M104,%d Q130,%d 156,%d' % (y, y - 6, y - 4), f('silver'), 3))
    o += [circ(48, 48, 14, 'sun', sw=2), path('M20,82 Q40,60 56,74 Q68,64 82,80 Z', 'grass', sw=2)]
    return o

def torch():
    return [path('M22,60 H58 L46,176 Q45,180 40,180 Q35,180 34,176 Z', 'wood'), rect(16, 50, 48, 18, 'stone', rx=6),
            stroke('M26,90 H54 M28,120 H52', l('wood'), 3)]

def flame(big):
    if big:
        return [path('M40,106 Q6,100 8,64 Q10,40 28,20 Q30,44 40,46 Q38,20 56,4 Q56,34 70,50 Q78,66 72,84 Q66,104 40,106 Z', 'orange'),
                path('M40,102 Q20,98 22,76 Q24,62 34,52 Q36,68 44,66 Q46,52 56,44 Q64,70 58,86 Q52,100 40,102 Z', 'sun', sw=2.5)]
    return [path('M30,66 Q8,62 10,40 Q12,26 24,14 Q26,30 32,30 Q34,16 44,6 Q50,26 52,40 Q52,62 30,66 Z', 'orange'),
            path('M30,62 Q18,60 19,46 Q20,38 26,32 Q30,42 34,40 Q38,32 42,28 Q46,42 44,50 Q42,62 30,62 Z', 'sun', sw=2.5)]

def pen():
    return [rect(8, 8, 20, 100, 'blue', rx=6), rect(8, 8, 20, 22, 'navy', rx=6), rect(26, 12, 4, 30, 'stone', rx=2, sw=1.5),
            path('M8,106 H28 L18,136 Z', 'woodlight', sw=2.5), path('M14,124 H22 L18,136 Z', 'ink', sw=1.5)]

def grill_pan():
    return [path('M150,40 H236 Q240,40 240,46 Q240,52 236,52 H150 Z', 'wood', sw=3),
            ell(80, 46, 76, 30, 'ink', sw=4), ell(80, 44, 62, 22, 'stone', sw=3, line=l('ink')),
            stroke('M34,36 H126 M30,46 H130 M34,56 H126', l('ink'), 3, op=0.6)]

def fried_egg():
    return [path('M14,42 Q8,18 34,14 Q52,2 72,14 Q96,16 92,40 Q98,64 70,68 Q48,78 28,66 Q6,62 14,42 Z', 'white', line=l('stone')),
            circ(52, 40, 16, 'sun', sw=3, line=l('orange')), ell(47, 35, 5, 3.5, None, st=False, fill='#FFFFFF', op=0.8)]

def egg():
    return [ell(30, 42, 24, 30, 'cream', sw=3, line=l('woodlight')), ell(22, 30, 6, 10, None, st=False, fill='#FFFFFF', op=0.8)]

def sausage(grilled):
    c = 'brown' if grilled else 'pink'
    o = [rect(8, 18, 104, 34, c, rx=17)]
    if grilled:
        for x in (34, 58, 82):
            o.append(stroke('M%d,22 L%d,48' % (x, x - 10), f('ink'), 4))
    else:
        o.append(ell(36, 28, 14, 4, None, st=False, fill='#FFFFFF', op=0.5))
    return o

GLASS = 'M14,14 H86 L78,132 Q77,140 68,140 H32 Q23,140 22,132 Z'
FILL = 'M19,50 H81 L76,128 Q75,134 68,134 H32 Q25,134 24,128 Z'

def glass():
    return [path(GLASS, 'skylight', line=l('sky'), op=0.55), path(GLASS, None, line=l('sky')),
            stroke('M28,24 L34,120', '#FFFFFF', 5, op=0.8)]

def glass_fill(c):
    return [path(FILL, c, sw=2), ell(50, 52, 31, 5, None, st=False, fill='#FFFFFF', op=0.35)]

def coffee_cup():
    return [path('M10,30 H80 L74,86 Q72,96 62,96 H28 Q18,96 16,86 Z', 'white', line=l('stone')),
            path('M78,40 Q98,40 96,58 Q94,74 74,74', None, sw=8, line=l('stone')), path('M78,40 Q98,40 96,58 Q94,74 74,74', None, sw=4, line='#FFFFFF'),
            rect(14, 46, 62, 14, 'coral', st=False), path(heart_d(45, 70, 7), 'coral', sw=1.5)]

def coffee_fill():
    return [ell(45, 31, 33, 6, 'brown', sw=2), ell(45, 30, 14, 3, None, st=False, fill=f('woodlight'))]

def coffee_machine():
    return [rect(20, 10, 160, 40, 'coral', rx=14), rect(30, 44, 40, 170, 'coral', rx=10), rect(20, 206, 160, 24, 'coral', rx=10),
            rect(66, 50, 104, 150, 'ink', rx=8), rect(96, 50, 50, 30, 'stone', rx=6), rect(112, 78, 18, 14, 'stone', rx=3, sw=2),
            circ(50, 80, 9, 'sun', sw=2.5), circ(50, 110, 9, 'mint', sw=2.5), rect(80, 190, 80, 12, 'silver', rx=4, sw=2),
            stroke('M110,22 H160', '#FFFFFF', 5, op=0.4)]

def apple():
    return [stroke('M36,18 Q38,8 44,4', l('wood'), 5), path('M40,14 Q54,2 62,12 Q52,20 40,14 Z', 'grass', sw=2.5),
            path('M36,20 Q20,10 10,26 Q2,44 14,58 Q24,70 36,62 Q48,70 58,58 Q70,44 62,26 Q52,10 36,20 Z', 'coral'),
            ell(22, 32, 5, 8, None, st=False, fill='#FFFFFF', op=0.5)]

def grapes():
    o = [stroke('M40,18 Q42,8 50,4', l('wood'), 5), path('M42,14 Q58,4 66,16 Q54,22 42,14 Z', 'grass', sw=2.5)]
    rows = [(4, 28), (4, 44), (3, 60), (2, 76), (1, 90)]
    for i, (k, y) in enumerate(rows):
        for j in range(k):
            x = 40 - (k - 1) * 8 + j * 16
            o.append(circ(x, y, 10, 'purple', sw=2.5))
            o.append(circ(x - 3, y - 3, 2.5, None, st=False, fill='#FFFFFF', op=0.6))
    return o

def mango():
    return [path('M16,40 Q10,16 40,12 Q72,8 82,30 Q90,56 60,64 Q24,70 16,40 Z', 'orange'),
            path('M40,12 Q58,12 72,20 Q60,30 44,22 Z', 'sun', sw=2, op=0.9), stroke('M78,22 Q84,12 88,10', l('wood'), 4),
            path('M80,16 Q90,2 100,10 Q90,20 80,16 Z', 'grass', sw=2.5), ell(30, 36, 6, 9, None, st=False, fill='#FFFFFF', op=0.45)]

def brush(c):
    return [rect(14, 50, 12, 104, 'wood', rx=5), rect(10, 36, 20, 20, 'silver', rx=3, sw=2.5),
            path('M10,38 Q8,16 20,4 Q32,16 30,38 Z', c)]

def easel():
    return [stroke('M80,300 L40,416 M360,300 L400,416 M220,300 V410', l('wood'), 18), stroke('M80,300 L40,416 M360,300 L400,416 M220,300 V410', f('wood'), 12),
            rect(200, 0, 40, 30, 'wood', rx=8),
            rect(14, 22, 412, 286, 'woodlight', rx=12), rect(30, 38, 380, 254, 'white', rx=4, sw=3, line=l('woodlight')),
            stroke('M220,48 V282', f('silver'), 3, op=0.8),
            rect(6, 300, 428, 18, 'wood', rx=8)]

def paint_sun():
    o = [rect(0, 0, 180, 254, 'skylight', st=False)]
    o += [g(sun(0, 0, 40), 'translate(90,100)')]
    o.append(path('M0,200 Q90,170 180,196 V254 H0 Z', 'grass', st=False))
    o += flower(40, 214, 'pink', 1.2) + flower(140, 220, 'coral', 1.2)
    return o

def paint_rainbow():
    o = [rect(0, 0, 180, 254, 'cream', st=False)]
    for i, c in enumerate(['coral', 'orange', 'sun', 'grass', 'blue', 'purple']):
        r = 82 - i * 12
        o.append(path('M%d,170 A%d,%d 0 0,1 %d,170' % (90 - r, r, r, 90 + r), None, sw=12, line=f(c)))
    o += cloud(24, 170, 0.38) + cloud(156, 170, 0.38)
    o.append(path('M0,214 Q90,196 180,214 V254 H0 Z', 'grass', st=False))
    return o

def hand_slot():
    return [circ(45, 45, 38, 'white', sw=4, line=l('sky'), op=0.45), circ(45, 45, 28, None, sw=3, line=f('sky'), op=0.7)]

def build():
    save('items/watering-pot.svg', 160, 120, watering_pot(), 'blue watering pot with a long spout to the left')
    save('items/spray-can.svg', 70, 150, spray_can('coral'), 'red spray paint can with a nozzle on top')
    save('items/feed-bag.svg', 120, 140, feed_bag(), 'sack of seeds with yellow grains on the front')
    save('items/mop.svg', 80, 260, mop(), 'mop: wooden handle, cream strings at the bottom')
    save('items/axe.svg', 110, 180, axe('stone', 'wood', 0), 'axe with a round grey blade and red grip')
    save('items/axe-2.svg', 110, 180, axe('silver', 'brown', 1), 'second axe: light blade, blue grip')
    save('items/axe-3.svg', 110, 180, axe('stone', 'woodlight', 2), 'third axe: double blade, yellow grip')
    save('items/hammer.svg', 100, 160, hammer(), 'hammer with a grey head and red grip')
    save('items/salt.svg', 70, 112, salt(), 'salt shaker with a silver top')
    save('items/book-closed.svg', 120, 100, book(False), 'closed blue book with a star')
    save('items/book-open.svg', 180, 112, book(True), 'open book: a picture on the left page, grey lines on the right')
    save('items/torch.svg', 80, 184, torch(), 'fire torch handle (wood with a metal cup); flame pictures sit on top at (40,50)')
    save('items/flame-small.svg', 60, 70, flame(False), 'small flame for the torch (at rest)')
    save('items/flame-big.svg', 80, 110, flame(True), 'big flame for the torch (while carried)')
    save('items/pen.svg', 36, 140, pen(), 'blue pen, tip down')
    save('items/grill-pan.svg', 244, 90, grill_pan(), 'grill pan with a wooden handle to the right')
    save('items/fried-egg.svg', 100, 80, fried_egg(), 'fried egg')
    save('items/egg.svg', 60, 76, egg(), 'raw egg in its shell (becomes the fried egg in the pan)')
    save('items/sausage.svg', 120, 70, sausage(False), 'raw pink sausage')
    save('items/sausage-grilled.svg', 120, 70, sausage(True), 'grilled brown sausage with grill marks')
    save('items/glass.svg', 100, 150, glass(), 'empty drinking glass')
    save('items/glass-fill-apple.svg', 100, 150, glass_fill('grass'), 'apple juice filling (green), same frame as the glass')
    save('items/glass-fill-grapes.svg', 100, 150, glass_fill('purple'), 'grape juice filling (purple), same frame as the glass')
    save('items/glass-fill-mango.svg', 100, 150, glass_fill('orange'), 'mango juice filling (orange), same frame as the glass')
    save('items/coffee-glass.svg', 100, 100, coffee_cup(), 'white coffee cup with a red band and heart')
    save('items/coffee-fill.svg', 100, 100, coffee_fill(), 'coffee inside the cup, same frame as the coffee cup')
    save('items/coffee-machine.svg', 200, 240, coffee_machine(), 'red coffee machine with a spout and a drip tray; the cup goes at (120,190)')
    save('items/apple.svg', 72, 72, apple(), 'red apple with a leaf')
    save('items/grapes.svg', 80, 104, grapes(), 'bunch of purple grapes')
    save('items/mango.svg', 104, 72, mango(), 'orange mango with a leaf')
    save('items/brush-1.svg', 40, 160, brush('coral'), 'paint brush with red paint')
    save('items/brush-2.svg', 40, 160, brush('blue'), 'paint brush with blue paint')
    save('items/painting-board.svg', 440, 420, easel(), 'painting easel with a white board; first area x 30-210, second area x 230-410, both y 38-292')
    save('items/painting-sun.svg', 180, 254, paint_sun(), 'first picture that fades in: sun over grass with flowers; placed at (30,38) on the board')
    save('items/painting-rainbow.svg', 180, 254, paint_rainbow(), 'second picture that fades in: rainbow with clouds; placed at (230,38) on the board')
    save('items/hand-slot.svg', 90, 90, hand_slot(), 'hand slot marker: a soft see-through white circle')

if __name__ == '__main__':
    build()
