#!/usr/bin/env python3
"""The level tools' pieces of built places: a piece that would cover a kept road is laid not at
all (no half a plane left on the humvees' way), and a roof's parapet leaves its bridge's end open
so soldiers walk from roof to roof. Usage: level_kit_test.py [CASE]"""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
import geometry as g  # noqa: E402
import industrial_kit as kit  # noqa: E402
from layout import Layout  # noqa: E402


def field():
    e = Layout("test", "Test", 1, [0], [1, 1, 1, 1], [0, -1, 0])
    e.slab("ground", 200, 200, 0, 0, 0)
    e.road((-50, 0), (50, 0))
    return e


class Pieces(unittest.TestCase):
    def test_a_piece_is_laid_whole_or_not_at_all(self):
        cases = [  # piece, where, laid
            ("plane", lambda e: kit.plane(e, 0, 2, 90), False),  # parked on the road
            ("plane", lambda e: kit.plane(e, 0, 30, 90), True),
            # its first frame stands clear, its second on the road: the first is taken back too
            ("pipe rack", lambda e: kit.pipe_rack(e, (-20, -30), (-20, 30), frames=3), False),
            ("water tower", lambda e: kit.water_tower(e, 20, 20, 0), True),
        ]
        for name, lay, laid in cases:
            with self.subTest(piece=name, laid=laid):
                e = field()
                self.assertEqual(bool(lay(e)), laid)
                if not laid:
                    self.assertEqual(e.geometry, [])
                else:
                    self.assertTrue(e.geometry)
                    for x, y, z, r in e.corridors:
                        self.assertTrue(g.body_clear(e.geometry, (x, y, z), r))

    def test_a_parapet_leaves_the_bridges_end_open(self):
        e = Layout("test", "Test", 1, [0], [1, 1, 1, 1], [0, -1, 0])
        e.slab("roof", 40, 40, 10, 0, 0)
        kit.parapets(e, -20, 20, -20, 20, 10, [("e", 5, 8)])
        edge = 19.6
        self.assertTrue(g.walkable(e.ground, e.geometry, (edge, 10, 5), 0.3))  # where the bridge lands
        for z in (-15, 0, 12):
            self.assertFalse(g.walkable(e.ground, e.geometry, (edge, 10, z), 0.3), z)
        self.assertFalse(g.walkable(e.ground, e.geometry, (0, 10, 19.6), 0.3))


if __name__ == "__main__":
    argv = sys.argv[:1] + (["Pieces.test_" + sys.argv[1]] if len(sys.argv) > 1 else [])
    unittest.main(argv=argv)
