"""The colours of all models, as sRGB hex."""

LIT = {
    "ink": "14132B", "paper": "FBF3E4", "sand": "E8DAC0", "white": "FFFFFF",
    "red": "EF3E36", "crimson": "B02A45", "orange": "FF8A3D", "gold": "FFC233", "amber": "E8921A",
    "teal": "22C3B5", "teal_dark": "168A8C", "blue": "3D8BFF", "blue_dark": "2B5CC4", "violet": "7B5CF0",
    "green": "6FD04B", "green_pale": "D8F29A", "glass": "5FE0FF", "ice": "C9FDFF",
    "steel": "59639E", "steel_dark": "383C6E", "steel_pale": "A3ABD6", "silver": "DDE4F5",
    "bronze": "DB8A4E", "brown": "96593A", "brown_dark": "63392C", "tan": "EBC394",
    "purple": "A257F0", "purple_dark": "6B37B5", "pink": "FF3D9E",
    "rock": "9485B5", "rock_dark": "74669A", "rock_pale": "AA9CC6",
    "deck": "332F73", "deck_line": "48439B", "wall": "2D2A66", "wall_dark": "211F4D", "pad": "4C45A3",
}

# Drawn unlit, at full brightness.
GLOWING = {
    "glow_gold": "FFC233", "glow_flame": "FFE58A", "glow_teal": "2EE6D2", "glow_ice": "C9FDFF", "glow_cyan": "5FE0FF",
    "glow_lime": "9DFF00", "glow_pink": "FF6BC1", "glow_red": "FF4A3D", "glow_white": "FFFFFF",
    "glow_screen": "1B4A78",
}
