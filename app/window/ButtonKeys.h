#pragma once

// Enter and the keypad's Enter press a focused push button, once per key
// press, as Space does and as the toolkit the window was designed for does.

class QPushButton;

void PressOnEnter(QPushButton* button);
