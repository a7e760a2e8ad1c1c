"""Outlines as SVG-like path text (absolute M, L, H, V, Q, C, Z). Adding two outlines unites them."""
import math
import re

KAPPA = 0.5523  # length of the Bezier handles that make a quarter circle


def trace(ctx, outline):
    ctx.new_path()
    for command, text in re.findall(r"([MLHVQCZ])([^MLHVQCZ]*)", outline):
        n = [float(number) for number in text.split()]
        x, y = ctx.get_current_point()
        if command == "M":
            ctx.move_to(*n)
        elif command == "L":
            for point in zip(n[::2], n[1::2]):
                ctx.line_to(*point)
        elif command == "H":
            ctx.line_to(n[0], y)
        elif command == "V":
            ctx.line_to(x, n[0])
        elif command == "Q":
            ctx.curve_to((x + 2 * n[0]) / 3, (y + 2 * n[1]) / 3, (n[2] + 2 * n[0]) / 3, (n[3] + 2 * n[1]) / 3, *n[2:])
        elif command == "C":
            ctx.curve_to(*n)
        else:
            ctx.close_path()


def box(x, y, w, h, r=0):
    r = min(r, w / 2, h / 2)
    k, right, bottom = r * (1 - KAPPA), x + w, y + h
    return (f"M{x + r} {y}H{right - r}C{right - k} {y} {right} {y + k} {right} {y + r}V{bottom - r}"
            f"C{right} {bottom - k} {right - k} {bottom} {right - r} {bottom}H{x + r}"
            f"C{x + k} {bottom} {x} {bottom - k} {x} {bottom - r}V{y + r}C{x} {y + k} {x + k} {y} {x + r} {y}Z")


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    a, b = rx * KAPPA, ry * KAPPA
    return (f"M{x} {y - ry}C{x + a} {y - ry} {x + rx} {y - b} {x + rx} {y}C{x + rx} {y + b} {x + a} {y + ry} {x} {y + ry}"
            f"C{x - a} {y + ry} {x - rx} {y + b} {x - rx} {y}C{x - rx} {y - b} {x - a} {y - ry} {x} {y - ry}Z")


def poly(*numbers, r=0):
    """A polygon from x, y pairs, its corners rounded by r. List it clockwise to unite it with other outlines."""
    points = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
    text = ""
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        a, b = (corner + (end - corner) * min(0.5, r / abs(end - corner)) for end in (before, after))
        text += f"{'L' if text else 'M'}{a.real} {a.imag}Q{corner.real} {corner.imag} {b.real} {b.imag}"
    return text + "Z"


def polar(x, y, radius, degrees):
    """The point at a clock angle: 0 is up, 90 is right."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, tips=5, r=0, turn=0):
    corners = (polar(x, y, inner if i % 2 else outer, turn + i * 180 / tips) for i in range(2 * tips))
    return poly(*(n for corner in corners for n in corner), r=r)


def arc(x, y, radius, start, end):
    points = [polar(x, y, radius, start + (end - start) * i / 32) for i in range(33)]
    return "M" + "L".join(f"{px} {py}" for px, py in points)
