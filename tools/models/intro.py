"""The props of the intro animation. All but the card stand on y = 0."""

from kit import ball, box, hoop, join, lathe, plate, rectangle, symmetric


def joystick():
    base = box(0.46, 0.14, 0.46, "steel_dark", 0.03).at(y=0.07)
    stick = lathe([(0.12, 0.14), (0.04, 0.22), (0.035, 0.56)], 6, ["ink", "silver"], caps=("ink", "silver"))
    return join(base, stick, ball(0.14, "red").at(y=0.64), ball(0.05, "gold", 6, 3).at(0.15, 0.15, 0.15).mirrored())


def royal_table():
    top = box(3.6, 0.16, 1.7, "pink", 0.04).at(y=1.12) + box(3.4, 0.16, 1.5, "gold").at(y=0.96)
    leg = lathe([(0.16, 0), (0.07, 0.15), (0.1, 0.5), (0.17, 0.75), (0.11, 0.9)], 6, "gold")
    return join(top, (leg.at(1.45, 0, 0.55) + leg.at(1.45, 0, -0.55)).mirrored())


def console():
    desk = box(1.7, 0.7, 0.9, "steel", 0.06).at(y=0.35) + box(1.8, 0.08, 1, "paper", 0.02).at(y=0.74)
    hole = lathe([(0.24, 0.7), (0.24, 0.79)], 10, "ink") + hoop(0.26, 0.04, 10, "red").at(y=0.8)
    lamps = [box(0.2, 0.1, 0.04, paint).at(x, 0.45, 0.46)
             for x, paint in ((-0.4, "glow_teal"), (0, "glow_gold"), (0.4, "glow_red"))]
    return join(desk, hole.at(x=-0.45), *lamps)


def playing_card():
    """Upright and centred, with an arrow that points up on both faces."""
    arrow = symmetric([(0, 0.33), (0.22, 0.06), (0.09, 0.06), (0.09, -0.3), (0, -0.3)])
    return join(plate(rectangle(0.7, 1, 0.06), 0.02, "paper"), plate(rectangle(0.56, 0.84, 0.04), 0.035, "blue"),
                plate(arrow, 0.05, "glow_white"))


MODELS = {"joystick": joystick, "royal_table": royal_table, "console": console, "playing_card": playing_card}
