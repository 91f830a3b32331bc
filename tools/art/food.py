from lib import *
from things import *
from ui import badge, arrow_left
import math

def sesame(cx, cy, k=7, w=100, h=24):
    o = []
    for i in range(k):
        x = cx - w / 2 + w * (i + 0.5) / k
        y = cy - h / 2 + (i * 37 % 5) * h / 5.0
        o.append(ell(x, y, 4, 2.5, None, st=False, fill=f('cream')))
    return o

def plate(cx=120, y=182, rx=104):
    return [ell(cx, y, rx, 14, 'white', line=l('stone')), ell(cx, y - 2, rx * 0.7, 8, None, sw=2, line=f('silver'))]

# ---- five kinds: base, five (before, after) pairs
def k_burger():
    base = plate()
    after = [
        [path('M48,160 Q48,176 66,176 H174 Q192,176 192,160 Z', 'woodlight')],
        [rect(42, 136, 156, 24, 'brown', rx=12)],
        [path('M46,128 H194 L186,140 L174,152 L166,140 L130,140 L120,154 L110,140 L70,140 L60,152 L52,140 Z', 'sun', sw=3)],
        [path('M38,126 Q50,112 62,124 Q74,112 86,124 Q98,112 110,124 Q122,112 134,124 Q146,112 158,124 Q170,112 182,124 Q194,112 202,126 Q190,136 120,134 Q50,136 38,126 Z', 'grass', sw=3)],
        [path('M44,118 Q44,62 120,60 Q196,62 196,118 Z', 'woodlight')] + sesame(120, 86, 8, 110, 26),
    ]
    before = [
        [path('M12,44 Q12,66 30,66 H60 Q78,66 78,44 Z', 'woodlight')],
        [ell(45, 46, 34, 16, 'pink'), ell(36, 40, 8, 4, None, st=False, fill='#FFFFFF', op=0.5)],
        [rect(14, 18, 62, 50, 'sun', rx=4, sw=3), circ(30, 34, 5, 'orange', st=False, op=0.5), circ(56, 52, 6, 'orange', st=False, op=0.5), circ(58, 28, 4, 'orange', st=False, op=0.5)],
        [path('M10,50 Q16,20 46,14 Q76,20 80,48 Q70,60 46,62 Q20,62 10,50 Z', 'grass'), stroke('M46,18 V58', l('grass'), 3)],
        [path('M10,60 Q10,16 45,14 Q80,16 80,60 Z', 'woodlight')] + sesame(45, 36, 5, 50, 16),
    ]
    return base, after, before, ['bottom bun', 'burger patty', 'cheese slice', 'lettuce', 'top bun with seeds'], ['bun half', 'raw patty', 'cheese slice', 'lettuce leaf', 'bun top']

def k_cake():
    base = [rect(112, 174, 16, 14, 'silver', sw=2.5, line=l('stone')), ell(120, 190, 40, 7, 'silver', line=l('stone')), ell(120, 172, 98, 10, 'silver', line=l('stone'))]
    after = [
        [rect(52, 128, 136, 40, 'woodlight', rx=6)],
        [path('M50,132 Q62,118 74,130 Q86,118 98,130 Q110,118 122,130 Q134,118 146,130 Q158,118 170,130 Q182,118 190,132 V120 H50 Z', 'white', sw=3, line=l('stone')), rect(50, 116, 140, 8, 'white', st=False)],
        [rect(52, 82, 136, 40, 'woodlight', rx=6)],
        [path('M48,70 Q48,64 58,64 H182 Q192,64 192,70 V90 Q184,104 176,90 Q168,110 158,90 Q146,102 136,90 Q124,108 112,90 Q100,102 88,90 Q76,108 66,90 Q56,100 48,90 Z', 'pink')],
        [rect(114, 26, 12, 38, 'blue', rx=3, sw=2.5), path('M120,24 Q110,14 120,2 Q130,14 120,24 Z', 'orange', sw=2), circ(90, 58, 9, 'coral', sw=2.5), circ(152, 58, 9, 'coral', sw=2.5)],
    ]
    before = [
        [rect(12, 26, 66, 34, 'woodlight', rx=6)],
        [path('M14,40 H76 Q74,66 45,66 Q16,66 14,40 Z', 'blue'), path('M20,40 Q24,22 36,30 Q44,14 54,28 Q66,22 70,40 Z', 'white', sw=2.5, line=l('stone'))],
        [rect(12, 26, 66, 34, 'woodlight', rx=6)],
        [path('M20,14 L70,14 L52,56 L38,56 Z', 'pink'), path('M38,56 L45,68 L52,56 Z', 'pink', sw=2)],
        [circ(36, 50, 12, 'coral', sw=2.5), circ(58, 52, 12, 'coral', sw=2.5), stroke('M36,40 Q44,18 56,14 M58,42 Q58,24 56,14', l('grass'), 3)],
    ]
    return base, after, before, ['first sponge layer', 'cream layer', 'second sponge layer', 'pink icing', 'candle and cherries'], ['sponge', 'bowl of cream', 'sponge', 'icing bag', 'cherries']

def k_pancakes():
    base = plate()
    def pc(y):
        return [ell(120, y + 8, 84, 14, 'orange'), ell(120, y, 84, 14, 'woodlight')]
    after = [pc(160), pc(140), pc(120),
             [rect(104, 92, 32, 22, 'sun', rx=4, sw=3), rect(104, 92, 32, 8, 'cream', rx=3, sw=2, line=l('sun'))],
             [path('M60,116 Q70,104 120,102 Q170,104 180,116 Q176,126 170,142 Q164,128 156,124 Q146,136 140,128 Q120,134 100,128 Q90,140 82,124 Q72,128 66,140 Q62,126 60,116 Z', 'brown', sw=3, op=0.9),
              circ(80, 108, 8, 'blue', sw=2), circ(160, 110, 8, 'blue', sw=2), circ(142, 98, 7, 'coral', sw=2)]]
    before = [[ell(45, 42, 34, 14, 'cream')], [ell(45, 42, 34, 14, 'cream')], [ell(45, 42, 34, 14, 'cream')],
              [rect(22, 28, 46, 30, 'sun', rx=4), rect(22, 28, 46, 10, 'cream', rx=3, sw=2, line=l('sun'))],
              [rect(32, 28, 26, 42, 'brown', rx=8), rect(38, 14, 14, 16, 'coral', rx=4, sw=2), rect(34, 42, 22, 14, 'woodlight', st=False)]]
    return base, after, before, ['first pancake', 'second pancake', 'third pancake', 'butter', 'syrup and berries'], ['raw pancake', 'raw pancake', 'raw pancake', 'butter', 'syrup bottle']

def k_icecream():
    base = [path('M60,120 H180 Q176,160 128,166 V180 H112 V166 Q64,160 60,120 Z', 'skylight', line=l('sky'), op=0.9),
            ell(120, 186, 42, 7, 'skylight', line=l('sky')), ell(120, 120, 60, 8, 'skylight', line=l('sky'))]
    after = [[circ(90, 106, 30, 'pink')], [circ(150, 106, 30, 'mint')], [circ(120, 76, 30, 'brown')],
             [path('M92,56 Q88,40 106,40 Q104,24 120,24 Q136,24 134,40 Q152,40 148,56 Z', 'white', line=l('stone'))],
             [circ(120, 16, 10, 'coral', sw=2.5), stroke('M120,8 Q124,2 130,0', l('brown'), 2.5)] +
             [rect(x, y, 8, 3, None, st=False, fill=f(c)) for (x, y, c) in ((96, 92, 'sun'), (140, 96, 'purple'), (118, 66, 'coral'), (84, 112, 'blue'), (152, 116, 'sun'), (130, 82, 'mint'))]]
    def tub(c):
        return [path('M16,30 H74 L68,66 Q67,70 62,70 H28 Q23,70 22,66 Z', 'white', line=l('stone')), ell(45, 30, 29, 7, c), rect(22, 44, 46, 10, c, st=False)]
    before = [tub('pink'), tub('mint'), tub('brown'),
              [rect(32, 24, 26, 46, 'white', rx=8, line=l('stone')), rect(38, 10, 14, 16, 'coral', rx=4, sw=2)],
              [circ(38, 54, 12, 'coral', sw=2.5), circ(58, 50, 11, 'coral', sw=2.5), stroke('M38,44 Q46,22 56,16 M58,40 Q58,24 56,16', l('grass'), 3)]]
    return base, after, before, ['pink scoop', 'mint scoop', 'chocolate scoop', 'cream swirl', 'cherry and sprinkles'], ['tub of pink ice cream', 'tub of mint ice cream', 'tub of chocolate ice cream', 'cream can', 'cherries']

def k_fruit():
    base = [path('M30,124 H210 Q204,184 120,186 Q36,184 30,124 Z', 'blue'), ell(120, 124, 90, 10, 'sky'), path('M70,150 Q120,166 170,150', None, sw=4, line='#FFFFFF', op=0.5)]
    after = [[circ(62, 116, 14, 'cream', sw=2.5, line=l('sun')), circ(84, 108, 14, 'cream', sw=2.5, line=l('sun')), circ(62, 116, 4, 'sun', st=False), circ(84, 108, 4, 'sun', st=False)],
             [path(heart_d(112, 98, 13), 'coral', sw=2.5), path(heart_d(136, 104, 12), 'coral', sw=2.5)],
             [path('M150,122 A26,26 0 0,1 202,122 Z', 'orange', sw=2.5), path('M158,122 A18,18 0 0,1 194,122 Z', 'sun', sw=2)],
             [circ(x, y, 9, 'purple', sw=2.5) for (x, y) in ((96, 120), (112, 118), (104, 106), (128, 120))],
             [circ(150, 98, 16, 'grass', sw=2.5, line=l('leaf')), circ(150, 98, 9, 'mint', st=False), circ(146, 94, 1.8, 'ink', st=False), circ(155, 96, 1.8, 'ink', st=False), circ(150, 104, 1.8, 'ink', st=False)]]
    before = [[path('M14,30 Q40,66 76,30 Q80,26 74,24 Q44,50 18,24 Q12,26 14,30 Z', 'sun')],
              [path(heart_d(45, 34, 20), 'coral'), path('M34,22 L45,14 L56,22 Z', 'grass', sw=2)],
              [circ(45, 42, 26, 'orange'), path('M40,18 Q46,8 54,12', None, sw=3, line=l('grass'))],
              [circ(x, y, 9, 'purple', sw=2.5) for (x, y) in ((36, 28), (54, 28), (45, 42), (28, 42), (62, 42), (45, 56))],
              [ell(45, 42, 30, 22, 'wood'), ell(45, 42, 22, 15, 'grass', sw=2)]]
    return base, after, before, ['banana slices', 'strawberries', 'orange slice', 'grapes', 'kiwi slice'], ['banana', 'strawberry', 'orange', 'grapes', 'kiwi']

KINDS = [('burger', k_burger, 'a burger on a plate'), ('cake', k_cake, 'a layer cake on a stand'), ('pancakes', k_pancakes, 'a pancake stack on a plate'),
         ('icecream', k_icecream, 'an ice cream cup'), ('fruit', k_fruit, 'a fruit salad bowl')]

def machine():
    o = [rect(16, 22, 348, 372, None, rx=30, st=False, fill=l('mint')), rect(16, 14, 348, 372, 'mint', rx=30, sw=4),
         rect(100, 0, 180, 40, 'coral', rx=16), circ(150, 20, 8, 'sun', sw=2.5), circ(190, 20, 8, 'sun', sw=2.5), circ(230, 20, 8, 'sun', sw=2.5),
         rect(36, 56, 308, 240, 'white', rx=20, sw=4, line=l('mint')), rect(48, 68, 284, 216, 'cream', rx=14, sw=3, line=l('mint')),
         rect(36, 312, 308, 58, 'white', rx=16, sw=3, line=l('mint'))]
    for x in (96, 190, 284):
        o.append(circ(x, 341, 30, None, sw=3, line=l('mint'), op=0.6))
    return o

def machine_glass():
    return [rect(0, 0, 284, 216, None, rx=14, st=False, fill=f('skylight'), op=0.18),
            path('M30,190 L110,16 H150 L70,190 Z', None, st=False, fill='#FFFFFF', op=0.25),
            path('M96,190 L176,16 H192 L112,190 Z', None, st=False, fill='#FFFFFF', op=0.2)]

def arrow_right(cx, cy, s):
    return [g(arrow_left(0, 0, s), 'translate(%d,%d) scale(-1,1)' % (cx, cy))]

def pizza_base():
    o = [circ(100, 100, 92, 'woodlight'), circ(100, 100, 78, 'coral', sw=3), circ(100, 100, 72, None, st=False, fill=f('sun'), op=0.9)]
    for (x, y, r) in ((70, 70, 14), (130, 80, 12), (90, 130, 16), (140, 130, 10), (60, 110, 10)):
        o.append(circ(x, y, r, None, st=False, fill=f('cream'), op=0.8))
    return o

def toppings(i):
    if i == 1: return [circ(25, 25, 18, 'coral'), circ(25, 25, 10, None, st=False, fill=f('pink'))] + [ell(25 + 8 * math.cos(a), 25 + 8 * math.sin(a), 2, 3, None, st=False, fill=f('sun')) for a in (0, 2.1, 4.2)]
    if i == 2: return [circ(25, 25, 16, 'ink'), circ(25, 25, 6, 'stone', st=False)]
    if i == 3: return [circ(25, 25, 17, None, sw=7, line=l('leaf')), circ(25, 25, 17, None, sw=3, line=f('grass'))]
    if i == 4: return [path('M8,28 Q8,8 25,8 Q42,8 42,28 Z', 'woodlight'), rect(19, 26, 12, 16, 'cream', rx=4, sw=2.5, line=l('woodlight'))]
    if i == 5: return [ell(25, 25, 20, 12, 'pink'), ell(18, 22, 4, 2.5, None, st=False, fill='#FFFFFF', op=0.6)]

def pizza_slice():
    return [path('M10,20 Q60,2 110,20 L60,120 Z', 'sun'), path('M10,20 Q60,2 110,20 L104,32 Q60,16 16,32 Z', 'woodlight', sw=3),
            circ(50, 44, 9, 'coral', sw=2), circ(74, 56, 8, 'coral', sw=2), circ(60, 80, 6, 'coral', sw=2)]

def pizza_bag(closed):
    o = [rect(10, 50, 200, 140, 'coral', rx=18), rect(24, 64, 172, 112, None, rx=12, sw=3, line=l('coral'), op=0.6)]
    if closed:
        o += [rect(6, 40, 208, 34, 'coral', rx=14), rect(80, 30, 60, 18, 'ink', rx=8), circ(110, 120, 30, 'sun', sw=3), path('M96,120 L110,98 L124,120 Z', 'woodlight', sw=2.5)]
    else:
        o += [path('M10,60 L30,10 H190 L210,60 Z', 'coral', sw=3), path('M30,14 H190 L198,56 H22 Z', 'ink', sw=3, op=0.85), circ(110, 130, 30, 'white', sw=3, line=l('coral'))]
    return o

def tissue_box():
    return [rect(10, 40, 140, 76, 'sky', rx=12), path('M40,40 Q80,58 120,40', None, sw=4, line=l('sky')),
            path('M62,46 Q64,10 80,6 Q96,10 98,46 Z', 'white', line=l('stone')), circ(40, 80, 10, 'pink', sw=2), circ(80, 90, 8, 'sun', sw=2), circ(118, 78, 10, 'mint', sw=2)]

def tissue():
    return [path('M12,60 Q8,30 20,10 Q34,18 40,8 Q50,30 52,60 Q32,66 12,60 Z', 'white', line=l('stone'))]

def build():
    save('props/food-machine.svg', 380, 394, machine(), 'food machine: mint box with a sign of three lights, a big window (inside x 48-332, y 68-284) and a panel with three button places at (96,341), (190,341), (284,341)')
    save('props/food-machine-glass.svg', 284, 216, machine_glass(), 'see-through glass shine for the food machine window, placed at (48,68)')
    o = badge(45, 42, 38, 'blue') + arrow_left(45, 42, 20); save('props/food-button-previous.svg', 90, 90, o, 'food machine button: white arrow left on blue')
    o = badge(45, 42, 38, 'blue') + arrow_right(45, 42, 20); save('props/food-button-next.svg', 90, 90, o, 'food machine button: white arrow right on blue')
    o = badge(45, 42, 38, 'grass') + [stroke('M28,44 L40,56 L64,30', l('grass'), 14), stroke('M28,44 L40,56 L64,30', '#FFFFFF', 8)]
    save('props/food-button-done.svg', 90, 90, o, 'food machine button: white tick on green (done)')
    for k, (name, fn, desc) in enumerate(KINDS, 1):
        base, after, before, an, bn = fn()
        save('props/food-%d-%s-base.svg' % (k, name), 240, 200, base, 'food kind %d, %s: the empty dish shown in the machine window' % (k, desc))
        for s in range(5):
            save('props/food-%d-%s-step%d-before.svg' % (k, name, s + 1), 90, 80, before[s], 'food kind %d step %d, before: %s waiting beside the dish' % (k, s + 1, bn[s]))
            save('props/food-%d-%s-step%d-after.svg' % (k, name, s + 1), 240, 200, after[s], 'food kind %d step %d, after: %s on the dish (same frame as the base)' % (k, s + 1, an[s]))
    save('props/pizza.svg', 200, 200, pizza_base(), 'round pizza with tomato and cheese, no toppings')
    for i, d in enumerate(['tomato slice', 'olive', 'green pepper ring', 'mushroom', 'ham piece'], 1):
        save('props/pizza-topping-%d.svg' % i, 50, 50, toppings(i), 'pizza topping: %s' % d)
    save('props/pizza-slice.svg', 120, 124, pizza_slice(), 'slice of pizza (the pizza that goes into the bag)')
    save('props/pizza-bag-open.svg', 220, 200, pizza_bag(False), 'red pizza delivery bag, open and empty')
    save('props/pizza-bag-closed.svg', 220, 200, pizza_bag(True), 'red pizza delivery bag, closed with a pizza badge')
    save('props/tissue-box.svg', 160, 120, tissue_box(), 'pale blue tissue box with a tissue peeking out')
    save('props/tissue.svg', 64, 70, tissue(), 'one pulled tissue')

if __name__ == '__main__':
    build()
