import os, sys
sys.path.insert(0, os.path.dirname(__file__))
from lib import CATALOG, P, PALETTE_NOTES, OUT
import ui, chars, common, places, furniture, props, food, items, wardrobe
chars.build(); ui.build(); common.build(); places.build(); furniture.build(); props.build(); food.build(); items.build(); wardrobe.build()

GROUPS = [
 ('common', 'Title, menu and loading'),
 ('characters', 'Family members and the family chooser'),
 ('wardrobe', 'Wardrobe (dress-up)'),
 ('props', 'Props'),
 ('items', 'Hand-held items, food and drink, painting'),
 ('places', 'Place backgrounds'),
 ('furniture', 'Furniture and park pieces'),
]
known = set(e[0] for e in CATALOG)
orphans = []
for root, _, files in os.walk(OUT):
    for fn in files:
        if fn.endswith('.svg'):
            rel = os.path.relpath(os.path.join(root, fn), OUT)
            if rel not in known:
                orphans.append(rel)
if orphans:
    print('ORPHANS', orphans)

L = []
L.append('# Toyroom pictures')
L.append('')
L.append('Every picture of the game, drawn by hand as a small SVG file. Each file\'s `viewBox` (and its `width` and `height`) is its size on the 1280 x 720 screen, in pixels; place backgrounds and full-screen panels are 1280 x 720 and opaque, every other picture has a transparent background and is drawn centred in its frame.')
L.append('')
L.append('## Look')
L.append('')
L.append('- Flat, rounded, friendly shapes; outlines are a darker tone of the fill (the outline column below), 3-4 px wide, with round joins and caps.')
L.append('- Only the colours of the palette below, with gentle linear or radial gradients between palette colours at most, and white highlights at reduced opacity.')
L.append('- No text, letters or digits anywhere: a clock has dots and hands, screens and papers have grey lines and pictures.')
L.append('- Plain `fill`/`stroke` attributes only: no filters, masks, clip paths, patterns, text, fonts, embedded bitmaps or style sheets, so that the game\'s SVG rasteriser draws every file as designed.')
L.append('- Overlays that stack share one frame: the wardrobe\'s faces, glasses and hats use the 220 x 200 head frame placed at the top-left corner of either presenter body; shirts use the full frame of the body they dress; juice fillings use the glass frame; food machine "after" layers use the frame of their dish.')
L.append('')
L.append('## Palette')
L.append('')
L.append('| name | fill | outline | used for |')
L.append('| --- | --- | --- | --- |')
for k, (fi, li) in P.items():
    L.append('| %s | `%s` | `%s` | %s |' % (k, fi, li, PALETTE_NOTES.get(k, '')))
L.append('')
L.append('White highlights use `#FFFFFF` at 30-90 % opacity; the dark room veil is navy at 55 % opacity.')
L.append('')
L.append('## Files')
L.append('')
L.append('Sizes are width x height in pixels at 1280 x 720. Coordinates given in a description are inside that file\'s own frame.')
total = 0
count = 0
for g, title in GROUPS:
    es = sorted([e for e in CATALOG if e[0].startswith(g + '/')], key=lambda e: e[0])
    L.append('')
    L.append('### %s/ - %s (%d files)' % (g, title, len(es)))
    L.append('')
    L.append('| file | size | shows |')
    L.append('| --- | --- | --- |')
    for rel, w, h, d in es:
        L.append('| `%s` | %d x %d | %s |' % (rel, w, h, d))
        total += os.path.getsize(os.path.join(OUT, rel))
        count += 1
L.append('')
L.append('## Notes for placing')
L.append('')
L.append('- Children: standing 110 x 220, sitting 110 x 170 (hips at about y 130, hands on the knees); babies standing 90 x 130, sitting 90 x 110. There is no lying picture: the standing picture is turned 90 degrees on the side-view bed, or laid upright on the top-view bed.')
L.append('- Faces: each member has six face pictures (blink, happy, lifted, asleep, chew, munch), each the whole head with that face, the top 110 x 87 of a child\'s pose frame (90 x 73 of a baby\'s), the same for standing and sitting; the game shows one at a time over the pose\'s own head, so the pose pictures keep their everyday face.')
L.append('- Chairs (130 x 200) have their seat top at y 110: a sitting child (110 x 170), centred on the chair with its top edge about 25 px above the chair\'s top edge, rests its lap (y 120-142 of the child) on the seat. The crib front rail is drawn after a baby lying in the crib.')
L.append('- Park: the seesaw beam turns about its centre; its stand in the park background has its pivot at (600, 492). The spring riders stand on the sand patches centred at (380, 672) and (610, 672).')
L.append('- Court: the judge bench sprite stands on the dais of the court background (x 340-940, top at y 470); the news desk is drawn in front of the seated presenter in the same way.')
L.append('- Food machine: the dish of each food kind (240 x 200) goes in the window, centred at (190, 176) of the machine; the five "before" ingredients (90 x 80) wait beside it; each "done" step hides a "before" picture and shows the matching "after" layer on the dish.')
L.append('- Painting board: the sun picture covers the first area at (30, 38), the rainbow picture the second area at (230, 38); both start see-through and fade in.')
L.append('')
L.append('## Missing')
L.append('')
L.append('Nothing of the list is missing. Animation frames (for example a turning clock hand, a bouncing spring rider or falling popcorn) are made by moving, turning or showing these pictures, not as extra pictures.')
L.append('')
L.append('%d files, %.0f KB in all.' % (count, total / 1024.0))
open(os.path.join(OUT, 'CATALOG.md'), 'w').write('\n'.join(L) + '\n')
print(count, 'files', round(total / 1024.0), 'KB')
